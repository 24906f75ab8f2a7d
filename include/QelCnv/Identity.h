#pragma once

// The component's identity: its type library, control class and interfaces,
// each with an identifier fixed once and never changed.
namespace QelCnv::Identity {

constexpr const char *TypeLibraryName = "QelCnv";
constexpr int TypeLibraryMajorVersion = 1;
constexpr int TypeLibraryMinorVersion = 0;
constexpr int TypeLibraryLocale = 0x0409;
constexpr const char *TypeLibraryId = "{140E58AA-CD66-49E1-92C6-716702035752}";

constexpr const char *ControlClassName = "Qel_Converter";
constexpr const char *ControlClassId = "{2AD002F0-4287-4D1D-887C-492F8D0701D7}";

// The default interface: dual, hidden, not extensible, automation-compatible.
constexpr const char *InterfaceName = "_Qel_Converter";
constexpr const char *InterfaceId = "{AE648163-46E7-4EAB-B04D-9BB9DDD5D4D7}";

// The default event interface: hidden, it declares no events.
constexpr const char *EventInterfaceName = "__Qel_Converter";
constexpr const char *EventInterfaceId = "{EF51A729-6034-44BD-86FB-A66494576073}";

} // namespace QelCnv::Identity
