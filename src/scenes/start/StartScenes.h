#pragma once

namespace ember {

class Object;

/// The title picture, which also brings the managers that live for the whole run.
void BuildStartScene(Object& root);
void BuildPrologueScene(Object& root);
/// A short animation on the way to the main scene.
void BuildLoadingScene(Object& root);

}  // namespace ember
