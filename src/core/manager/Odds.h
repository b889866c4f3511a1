#pragma once

#include <string>
#include "engine/data/Node.h"

namespace ember {

/// The class on which a roll of 0 to 100 falls, given each class's share of 1. A roll on a border takes the lower
/// class, and one beyond all shares takes class 0.
int ClassOfRoll(Node ratios, float roll);
int DrawClass(Node ratios);
/// One of a class's soldier numbers, each as likely as the others.
int DrawSoldierOfClass(int soldierClass);

}  // namespace ember
