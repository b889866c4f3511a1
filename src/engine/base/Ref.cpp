/*
 * Frees a Life when its last holder lets go; the target itself counts as one.
 */
#include "engine/base/Ref.h"

#include "engine/base/Error.h"
#include "engine/base/TypeName.h"

namespace ember {

void Life::Release(Life* life) noexcept {
  if (--life->holders == 0) delete life;
}

void ThrowEmptyRef(const std::type_info& refType) { throw Error("followed an empty " + TypeName(refType)); }

}  // namespace ember
