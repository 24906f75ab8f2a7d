#pragma once

namespace QelCnv {

// How a late-bound call reaches a member: a method or function is called as
// Method; a property is read with PropertyGet and written with PropertyPut.
enum class CallKind { Method, PropertyGet, PropertyPut };

} // namespace QelCnv
