#pragma once

namespace ember {

/// The pool templates of a board piece and of the flash of a merge.
void AddPieceTemplates();

}  // namespace ember
