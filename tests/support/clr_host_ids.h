// The dispatch identifiers of the ClrHost members the tests call by number. They are the host's
// interface: the tests that pin every number check them one by one; the others name them from here.
#pragma once

#include <automation/types.h>

namespace velorin::test::host_id {

inline constexpr DISPID kActivator = 0;
inline constexpr DISPID kAssemblyHelper = 1;
inline constexpr DISPID kAppDomain = 2;
inline constexpr DISPID kGC = 3;
inline constexpr DISPID kAppDomainHelper = 5;
inline constexpr DISPID kTypeHelper = 8;
inline constexpr DISPID kGetTypeByName = 28;
inline constexpr DISPID kGetTypes = 33;
inline constexpr DISPID kStringToByteArray = 34;
inline constexpr DISPID kCast = 35;
inline constexpr DISPID kTryCast = 36;
inline constexpr DISPID kAsClrObject = 39;
inline constexpr DISPID kAsPointer = 40;
inline constexpr DISPID kWrapByName = 43;
inline constexpr DISPID kGetException = 45;
inline constexpr DISPID kThrowException = 46;
inline constexpr DISPID kGetObject = 48;
inline constexpr DISPID kGetGACAssemblyPath = 49;
inline constexpr DISPID kCreateException = 50;
inline constexpr DISPID kCreateObjectArray = 51;
inline constexpr DISPID kGetEnumObject = 53;
inline constexpr DISPID kCreateManagedPointer = 54;
inline constexpr DISPID kGetAssemblyName = 56;
inline constexpr DISPID kCreateStaticObject = 57;
inline constexpr DISPID kClrCreateInstanceByName = 58;  // 58 to 63: by name with none to five arguments
inline constexpr DISPID kCreateByNameWithList = 64;
inline constexpr DISPID kClrCreateInstanceByType = 66;
inline constexpr DISPID kCreateByTypeWithArray = 73;
inline constexpr DISPID kGetLastClrError = 74;
inline constexpr DISPID kWrapOrDefault = 77;
inline constexpr DISPID kGetObjectTypeAsClrObject = 78;
inline constexpr DISPID kDispose = 79;
inline constexpr DISPID kClearLastClrException = 80;
inline constexpr DISPID kDescribeExceptions = 81;
inline constexpr DISPID kValidateFileVersion = 201;

}  // namespace velorin::test::host_id
