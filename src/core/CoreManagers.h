#pragma once

namespace ember {

class Object;

/// The template of the one object that outlives every scene: tables, record, clock, sound and cloud reader.
/// The record is there after the first frame.
void BuildCoreManagers(Object& object);

}  // namespace ember
