// The fixed dispatch identifiers of the library's own classes, one row per member: clients compiled
// against these numbers call the members by them, so a change is a break of the interface.
#pragma once

#include <vector>

#include "pin_table.h"

// ClrHost: the service properties, then the methods with their fixed numbers.
#define VELORIN_CLR_HOST_PINS(X)                                                            \
    X(Activator, "Activator", 0)                                                            \
    X(AssemblyHelper, "AssemblyHelper", 1)                                                  \
    X(AppDomain, "AppDomain", 2)                                                            \
    X(GC, "GC", 3)                                                                          \
    X(Marshal, "Marshal", 4)                                                                \
    X(AppDomainHelper, "AppDomainHelper", 5)                                                \
    X(ClrDataTypeHelper, "ClrDataTypeHelper", 6)                                            \
    X(ClrConvert, "ClrConvert", 7)                                                          \
    X(TypeHelper, "TypeHelper", 8)                                                          \
    X(ValidateFileVersion, "ValidateFileVersion", 201)                                      \
    X(QueryInterface, "QueryInterface", 26)                                                 \
    X(GetType_TypeCode, "GetType", 27)                                                      \
    X(GetType_String, "GetType", 28)                                                        \
    X(GetType_Object_Boolean, "GetType", 29)                                                \
    X(GetAssembly_String, "GetAssembly", 31)                                                \
    X(GetAssembly_Object, "GetAssembly", 32)                                                \
    X(GetTypes, "GetTypes", 33)                                                             \
    X(StringToByteArray, "StringToByteArray", 34)                                           \
    X(Cast, "Cast", 35)                                                                     \
    X(TryCast, "TryCast", 36)                                                               \
    X(AsType, "AsType", 37)                                                                 \
    X(TryAsType, "TryAsType", 38)                                                           \
    X(AsClrObject, "AsClrObject", 39)                                                       \
    X(AsPointer, "AsPointer", 40)                                                           \
    X(Unwrap, "Unwrap", 41)                                                                 \
    X(Wrap_Object_Type, "Wrap", 42)                                                         \
    X(Wrap_Object_String, "Wrap", 43)                                                       \
    X(TryWrap, "TryWrap", 44)                                                               \
    X(GetException, "GetException", 45)                                                     \
    X(ThrowException, "ThrowException", 46)                                                 \
    X(GetDispatch, "GetDispatch", 47)                                                       \
    X(GetObject, "GetObject", 48)                                                           \
    X(GetGACAssemblyPath, "GetGACAssemblyPath", 49)                                         \
    X(CreateException, "CreateException", 50)                                               \
    X(CreateObjectArray, "CreateObjectArray", 51)                                           \
    X(CreateArray, "CreateArray", 52)                                                       \
    X(GetEnumObject, "GetEnumObject", 53)                                                   \
    X(CreateManagedPointer, "CreateManagedPointer", 54)                                     \
    X(NoKey, "ClrCreateWSDL", 55)                                                           \
    X(NoKey, "ClrCreateWSDL", 550)                                                          \
    X(GetAssemblyName, "GetAssemblyName", 56)                                               \
    X(CreateStaticObject, "CreateStaticObject", 57)                                         \
    X(ClrCreateInstance_String, "ClrCreateInstance", 58)                                    \
    X(ClrCreateInstance_String_Object, "ClrCreateInstance", 59)                             \
    X(ClrCreateInstance_String_Object_Object, "ClrCreateInstance", 60)                      \
    X(ClrCreateInstance_String_Object_Object_Object, "ClrCreateInstance", 61)               \
    X(ClrCreateInstance_String_Object_Object_Object_Object, "ClrCreateInstance", 62)        \
    X(ClrCreateInstance_String_Object_Object_Object_Object_Object, "ClrCreateInstance", 63) \
    X(ClrCreateInstance_String_ObjectArray, "ClrCreateInstance", 64)                        \
    X(ClrCreateInstance_String_Array, "ClrCreateInstance", 65)                              \
    X(ClrCreateInstance_Type, "ClrCreateInstance", 66)                                      \
    X(ClrCreateInstance_Type_Object, "ClrCreateInstance", 67)                               \
    X(ClrCreateInstance_Type_Object_Object, "ClrCreateInstance", 68)                        \
    X(ClrCreateInstance_Type_Object_Object_Object, "ClrCreateInstance", 69)                 \
    X(ClrCreateInstance_Type_Object_Object_Object_Object, "ClrCreateInstance", 70)          \
    X(ClrCreateInstance_Type_Object_Object_Object_Object_Object, "ClrCreateInstance", 71)   \
    X(ClrCreateInstance_Type_ObjectArray, "ClrCreateInstance", 72)                          \
    X(ClrCreateInstance_Type_Array, "ClrCreateInstance", 73)                                \
    X(GetLastClrError, "GetLastClrError", 74)                                               \
    X(NoKey, "ToGenericPredicate", 75)                                                      \
    X(NoKey, "ToGenericPredicate", 76)                                                      \
    X(WrapOrDefault, "WrapOrDefault", 77)                                                   \
    X(GetObjectTypeAsClrObject, "GetObjectTypeAsClrObject", 78)                             \
    X(Dispose, "Dispose", 79)                                                               \
    X(ClearLastClrException, "ClearLastClrException", 80)                                   \
    X(DescribeExceptions, "DescribeExceptions", 81)

// The exception wrapper.
#define VELORIN_EXCEPTION_PINS(X)              \
    X(Message, "Message", 0)                   \
    X(Data, "Data", 1)                         \
    X(InnerException, "InnerException", 2)     \
    X(TargetSite, "TargetSite", 3)             \
    X(StackTrace, "StackTrace", 4)             \
    X(HelpLink, "HelpLink", 5)                 \
    X(Source, "Source", 6)                     \
    X(HResult, "HResult", 7)                   \
    X(GetBaseException, "GetBaseException", 8) \
    X(ToString, "ToString", 9)                 \
    X(GetObjectData, "GetObjectData", 10)      \
    X(Equals_Object, "Equals", 11)             \
    X(Equals_ClrObject, "Equals", 12)          \
    X(GetHashCode, "GetHashCode", 13)          \
    X(AsISerializable, "AsISerializable", 14)  \
    X(AsIException, "AsIException", 15)        \
    X(GetType, "GetType", 16)                  \
    X(GetWrappedType, "GetWrappedType", 17)    \
    X(Unwrap, "Unwrap", 18)                    \
    X(AsPointer, "AsPointer", 19)              \
    X(AsClrObject, "AsClrObject", 20)

// ClrObject: properties 0 to 4, then the methods of identity, conversion, binding and events. The
// second SetPropertyValue with an ObjectArray index may share 91 or take the free 95.
#define VELORIN_CLR_OBJECT_PINS(X)                                                              \
    X(UnManagedObject, "UnManagedObject", 0)                                                    \
    X(TypeCode, "TypeCode", 1)                                                                  \
    X(IsStatic, "IsStatic", 2)                                                                  \
    X(IsGeneric, "IsGeneric", 3)                                                                \
    X(IsArray, "IsArray", 4)                                                                    \
    X(GetWrappedType, "GetWrappedType", 14)                                                     \
    X(Equals_Object, "Equals", 15)                                                              \
    X(Equals_ClrObject, "Equals", 16)                                                           \
    X(Equals_Object_Object, "Equals", 17)                                                       \
    X(Equals_ClrObject_ClrObject, "Equals", 18)                                                 \
    X(GetHashCode, "GetHashCode", 19)                                                           \
    X(GetType, "GetType", 20)                                                                   \
    X(Clone, "Clone", 21)                                                                       \
    X(ReferenceEquals_Object_Object, "ReferenceEquals", 22)                                     \
    X(ReferenceEquals_ClrObject_ClrObject, "ReferenceEquals", 23)                               \
    X(ToString, "ToString", 24)                                                                 \
    X(Dispose, "Dispose", 25)                                                                   \
    X(IsObject, "IsObject", 26)                                                                 \
    X(IsInstanceOfType_Object, "IsInstanceOfType", 27)                                          \
    X(IsInstanceOfType_ClrObject, "IsInstanceOfType", 28)                                       \
    X(IsClass, "IsClass", 29)                                                                   \
    X(IsEnum, "IsEnum", 30)                                                                     \
    X(IsValueType, "IsValueType", 31)                                                           \
    X(Cast, "Cast", 32)                                                                         \
    X(Cast_, "Cast_", 33)                                                                       \
    X(TryCast_Type_ObjectRef, "TryCast", 34)                                                    \
    X(TryCast_Type_ClrObjectRef, "TryCast", 35)                                                 \
    X(IsType, "IsType", 36)                                                                     \
    X(AsBoolean, "AsBoolean", 37)                                                               \
    X(AsByte, "AsByte", 38)                                                                     \
    X(AsSByte, "AsSByte", 39)                                                                   \
    X(AsChar, "AsChar", 40)                                                                     \
    X(AsDecimal, "AsDecimal", 41)                                                               \
    X(AsDouble, "AsDouble", 42)                                                                 \
    X(AsSingle, "AsSingle", 43)                                                                 \
    X(AsInt32, "AsInt32", 44)                                                                   \
    X(AsUInt32, "AsUInt32", 45)                                                                 \
    X(AsInt64, "AsInt64", 46)                                                                   \
    X(AsUInt64, "AsUInt64", 47)                                                                 \
    X(AsObject, "AsObject", 48)                                                                 \
    X(AsUnknown, "AsUnknown", 49)                                                               \
    X(AsDispatch, "AsDispatch", 50)                                                             \
    X(AsInt16, "AsInt16", 51)                                                                   \
    X(AsUInt16, "AsUInt16", 52)                                                                 \
    X(AsString, "AsString", 53)                                                                 \
    X(AsPointer, "AsPointer", 54)                                                               \
    X(GetArrayLength, "GetArrayLength", 55)                                                     \
    X(GetArrayElement, "GetArrayElement", 56)                                                   \
    X(GetArrayElement_, "GetArrayElement_", 5600)                                               \
    X(SetArrayElement_Int32_Object, "SetArrayElement", 57)                                      \
    X(SetArrayElement_Int32_ClrObject, "SetArrayElement", 58)                                   \
    X(AsArray, "AsArray", 59)                                                                   \
    X(Unwrap, "Unwrap", 60)                                                                     \
    X(AsWrapObject, "AsWrapObject", 61)                                                         \
    X(SetObject_Object, "SetObject", 62)                                                        \
    X(SetObject_ClrObject, "SetObject", 63)                                                     \
    X(GetField_String, "GetField", 64)                                                          \
    X(GetField_String_BindingFlags, "GetField", 65)                                             \
    X(GetFieldValue_String, "GetFieldValue", 66)                                                \
    X(GetFieldValue__String, "GetFieldValue_", 67)                                              \
    X(GetFieldValue_String_BindingFlags, "GetFieldValue", 68)                                   \
    X(GetFieldValue__String_BindingFlags, "GetFieldValue_", 69)                                 \
    X(SetFieldValue_String_Object, "SetFieldValue", 70)                                         \
    X(SetFieldValue_String_ClrObject, "SetFieldValue", 71)                                      \
    X(SetFieldValue_String_BindingFlags_Object, "SetFieldValue", 72)                            \
    X(SetFieldValue_String_BindingFlags_ClrObject, "SetFieldValue", 73)                         \
    X(GetProperty_String, "GetProperty", 74)                                                    \
    X(GetProperty_String_String, "GetProperty", 75)                                             \
    X(GetProperty_String_TypeArray, "GetProperty", 76)                                          \
    X(GetPropertyValue_String, "GetPropertyValue", 77)                                          \
    X(GetPropertyValue__String, "GetPropertyValue_", 78)                                        \
    X(GetPropertyValue_String_Object, "GetPropertyValue", 79)                                   \
    X(GetPropertyValue__String_Object, "GetPropertyValue_", 80)                                 \
    X(GetPropertyValue_String_String_Object, "GetPropertyValue", 81)                            \
    X(GetPropertyValue__String_String_Object, "GetPropertyValue_", 82)                          \
    X(GetPropertyValue_String_TypeArray_Object, "GetPropertyValue", 83)                         \
    X(GetPropertyValue_String_TypeArray_ObjectArray, "GetPropertyValue", 84)                    \
    X(GetPropertyValue__String_TypeArray_Object, "GetPropertyValue_", 85)                       \
    X(SetPropertyValue_String_Object, "SetPropertyValue", 86)                                   \
    X(SetPropertyValue_String_ClrObject, "SetPropertyValue", 87)                                \
    X(SetPropertyValue_String_String_Object_Object, "SetPropertyValue", 88)                     \
    X(SetPropertyValue_String_String_ClrObject_Object, "SetPropertyValue", 89)                  \
    X(SetPropertyValue_String_TypeArray_Object_Object, "SetPropertyValue", 90)                  \
    X(SetPropertyValue_String_TypeArray_Object_ObjectArray, "SetPropertyValue", 91)             \
    X(SetPropertyValue_String_TypeArray_ClrObject, "SetPropertyValue", 92)                      \
    X(SetPropertyValue_String_Object_Object, "SetPropertyValue", 93)                            \
    X(SetPropertyValue_String_ClrObject_Object, "SetPropertyValue", 94)                         \
    X(SetPropertyValue_String_TypeArray_ClrObject_Object, "SetPropertyValue", 96)               \
    X(SetPropertyValue_String_TypeArray_ClrObject_ObjectArray, "SetPropertyValue", 91, 95)      \
    X(GetMethod_String, "GetMethod", 97)                                                        \
    X(GetMethod_String_String, "GetMethod", 98)                                                 \
    X(GetMethod_String_TypeArray, "GetMethod", 99)                                              \
    X(InvokeMethod_String, "InvokeMethod", 100)                                                 \
    X(InvokeMethod__String, "InvokeMethod_", 101)                                               \
    X(InvokeMethod_String_String_ObjectArray, "InvokeMethod", 102)                              \
    X(InvokeMethod__String_String_ObjectArray, "InvokeMethod_", 103)                            \
    X(InvokeMethod_String_TypeArray_ObjectArray, "InvokeMethod", 104)                           \
    X(InvokeMethod__String_TypeArray_ObjectArray, "InvokeMethod_", 105)                         \
    X(GetGenericMethod_String_TypeArray_TypeArray, "GetGenericMethod", 106)                     \
    X(GetGenericMethod_String_TypeArray, "GetGenericMethod", 107)                               \
    X(GetGenericMethod_String_TypeArray_String, "GetGenericMethod", 108)                        \
    X(InvokeGenericMethod_String_TypeArray, "InvokeGenericMethod", 109)                         \
    X(InvokeGenericMethod__String_TypeArray, "InvokeGenericMethod_", 110)                       \
    X(InvokeGenericMethod_String_TypeArray_String_ObjectArray, "InvokeGenericMethod", 111)      \
    X(InvokeGenericMethod__String_TypeArray_String_ObjectArray, "InvokeGenericMethod_", 112)    \
    X(InvokeGenericMethod_String_TypeArray_TypeArray_ObjectArray, "InvokeGenericMethod", 113)   \
    X(InvokeGenericMethod__String_TypeArray_TypeArray_ObjectArray, "InvokeGenericMethod_", 114) \
    X(GetEvent_String, "GetEvent", 115)                                                         \
    X(GetEvent_String_BindingFlags, "GetEvent", 116)                                            \
    X(RegisterEventCallBack_String_IntPtr, "RegisterEventCallBack", 117)                        \
    X(UnRegisterEventCallBack_String_IntPtr, "UnRegisterEventCallBack", 118)                    \
    X(RegisterEventCallBack_String_Delegate, "RegisterEventCallBack", 119)                      \
    X(UnRegisterEventCallBack_String_Delegate, "UnRegisterEventCallBack", 120)                  \
    X(RegisterEventCallBackDirect_String_IntPtr, "RegisterEventCallBackDirect", 121)            \
    X(UnRegisterEventCallBackDirect_String_IntPtr, "UnRegisterEventCallBackDirect", 122)        \
    X(RegisterEventCallBackDirect_String_Delegate, "RegisterEventCallBackDirect", 123)          \
    X(UnRegisterEventCallBackDirect_String_Delegate, "UnRegisterEventCallBackDirect", 124)      \
    X(AsClrObject, "AsClrObject", 125)                                                          \
    X(AsDateTime, "AsDateTime", 126)

// The one interface of the library, numbered inside the interface.
#define VELORIN_ICLR_OBJECT_PINS(X) \
    X(Unwrap, "Unwrap", 0)          \
    X(GetType, "GetType", 1)        \
    X(AsPointer, "AsPointer", 2)    \
    X(AsClrObject, "AsClrObject", 3)

// ObjectArray: the members of the untyped array with object elements.
#define VELORIN_OBJECT_ARRAY_PINS(X)                                         \
    X(IsFixedSize, "IsFixedSize", 0)                                         \
    X(IsReadOnly, "IsReadOnly", 1)                                           \
    X(IsSynchronized, "IsSynchronized", 2)                                   \
    X(Length, "Length", 3)                                                   \
    X(LongLength, "LongLength", 4)                                           \
    X(Rank, "Rank", 5)                                                       \
    X(SyncRoot, "SyncRoot", 6)                                               \
    X(SyncRoot_, "SyncRoot_", 7)                                             \
    X(Item_Int32, "Item", 8)                                                 \
    X(Item_Object, "Item", 9)                                                \
    X(BinarySearch_Object, "BinarySearch", 10)                               \
    X(BinarySearch_ClrObject, "BinarySearch", 11)                            \
    X(BinarySearch_Object_IComparer, "BinarySearch", 12)                     \
    X(BinarySearch_ClrObject_IComparer, "BinarySearch", 13)                  \
    X(BinarySearch_Int32_Int32_Object, "BinarySearch", 14)                   \
    X(BinarySearch_Int32_Int32_ClrObject, "BinarySearch", 15)                \
    X(BinarySearch_Int32_Int32_Object_IComparer, "BinarySearch", 16)         \
    X(BinarySearch_Int32_Int32_ClrObject_IComparer, "BinarySearch", 17)      \
    X(Clear, "Clear", 18)                                                    \
    X(Clone, "Clone", 19)                                                    \
    X(ConstrainedCopy, "ConstrainedCopy", 20)                                \
    X(Copy_Array_Int32, "Copy", 21)                                          \
    X(Copy_Array_Int64, "Copy", 22)                                          \
    X(Copy_Int32_Array_Int32_Int32, "Copy", 23)                              \
    X(Copy_Int64_Array_Int64_Int64, "Copy", 24)                              \
    X(CopyTo_Array_Int32, "CopyTo", 25)                                      \
    X(CopyTo_Array_Int64, "CopyTo", 26)                                      \
    X(AsIEnumerator, "AsIEnumerator", 27)                                    \
    X(AsICloneable, "AsICloneable", 28)                                      \
    X(AsIList, "AsIList", 29)                                                \
    X(AsICollection, "AsICollection", 30)                                    \
    X(GetLength, "GetLength", 31)                                            \
    X(GetLongLength, "GetLongLength", 32)                                    \
    X(GetLowerBound, "GetLowerBound", 33)                                    \
    X(GetUpperBound, "GetUpperBound", 34)                                    \
    X(GetValue_Int32, "GetValue", 35)                                        \
    X(GetValue__Int32, "GetValue_", 36)                                      \
    X(GetValue_Int64, "GetValue", 37)                                        \
    X(GetValue__Int64, "GetValue_", 38)                                      \
    X(GetValue_Int32Array, "GetValue", 39)                                   \
    X(GetValue__Int32Array, "GetValue_", 40)                                 \
    X(GetValue_Int64Array, "GetValue", 41)                                   \
    X(GetValue__Int64Array, "GetValue_", 42)                                 \
    X(GetValue_Int32_Int32, "GetValue", 43)                                  \
    X(GetValue__Int32_Int32, "GetValue_", 44)                                \
    X(GetValue_Int64_Int64, "GetValue", 45)                                  \
    X(GetValue__Int64_Int64, "GetValue_", 46)                                \
    X(GetValue_Int32_Int32_Int32, "GetValue", 47)                            \
    X(GetValue__Int32_Int32_Int32, "GetValue_", 48)                          \
    X(GetValue_Int64_Int64_Int64, "GetValue", 49)                            \
    X(GetValue__Int64_Int64_Int64, "GetValue_", 50)                          \
    X(IndexOf_Object, "IndexOf", 51)                                         \
    X(IndexOf_ClrObject, "IndexOf", 52)                                      \
    X(IndexOf_Object_Int32, "IndexOf", 53)                                   \
    X(IndexOf_ClrObject_Int32, "IndexOf", 54)                                \
    X(IndexOf_Object_Int32_Int32, "IndexOf", 55)                             \
    X(IndexOf_ClrObject_Int32_Int32, "IndexOf", 56)                          \
    X(Initialize, "Initialize", 57)                                          \
    X(LastIndexOf_Object, "LastIndexOf", 58)                                 \
    X(LastIndexOf_ClrObject, "LastIndexOf", 59)                              \
    X(LastIndexOf_Object_Int32, "LastIndexOf", 60)                           \
    X(LastIndexOf_ClrObject_Int32, "LastIndexOf", 61)                        \
    X(LastIndexOf_Object_Int32_Int32, "LastIndexOf", 62)                     \
    X(LastIndexOf_ClrObject_Int32_Int32, "LastIndexOf", 63)                  \
    X(Resize, "Resize", 64)                                                  \
    X(Reverse_Void, "Reverse", 65)                                           \
    X(Reverse_Int32_Int32, "Reverse", 66)                                    \
    X(SetValue_Object_Int32, "SetValue", 67)                                 \
    X(SetValue_ClrObject_Int32, "SetValue", 68)                              \
    X(SetValue_Object_Int64, "SetValue", 69)                                 \
    X(SetValue_ClrObject_Int64, "SetValue", 70)                              \
    X(SetValue_Object_Int32Array, "SetValue", 71)                            \
    X(SetValue_ClrObject_Int32Array, "SetValue", 72)                         \
    X(SetValue_Object_Int64Array, "SetValue", 73)                            \
    X(SetValue_ClrObject_Int64Array, "SetValue", 74)                         \
    X(SetValue_Object_Int32_Int32, "SetValue", 75)                           \
    X(SetValue_ClrObject_Int32_Int32, "SetValue", 76)                        \
    X(SetValue_Object_Int64_Int64, "SetValue", 77)                           \
    X(SetValue_ClrObject_Int64_Int64, "SetValue", 78)                        \
    X(SetValue_Object_Int32_Int32_Int32, "SetValue", 79)                     \
    X(SetValue_ClrObject_Int32_Int32_Int32, "SetValue", 80)                  \
    X(SetValue_Object_Int64_Int64_Int64, "SetValue", 81)                     \
    X(SetValue_ClrObject_Int64_Int64_Int64, "SetValue", 82)                  \
    X(Sort_Void, "Sort", 83)                                                 \
    X(Sort_Array_Array, "Sort", 84)                                          \
    X(Sort_IComparer, "Sort", 85)                                            \
    X(Sort_Array_Array_IComparer, "Sort", 86)                                \
    X(Sort_Int32_Int32, "Sort", 87)                                          \
    X(Sort_Array_Array_Int32_Int32, "Sort", 88)                              \
    X(Sort_Int32_Int32_IComparer, "Sort", 89)                                \
    X(Sort_Array_Array_Int32_Int32_IComparer, "Sort", 90)                    \
    X(Unwrap, "Unwrap", 91)                                                  \
    X(UnwrapArray, "UnwrapArray", 92)                                        \
    X(AsPointer, "AsPointer", 93)                                            \
    X(AsClrObject, "AsClrObject", 94)                                        \
    X(AsArray, "AsArray", 95)                                                \
    X(GetType, "GetType", 96)                                                \
    X(GetWrappedType, "GetWrappedType", 97)                                  \
    X(AsReadOnly, "AsReadOnly", 98)                                          \
    X(Find, "Find", 99)                                                      \
    X(Find_, "Find_", 100)                                                   \
    X(FindAll, "FindAll", 101)                                               \
    X(FindIndex_Type_GenericPredicate, "FindIndex", 102)                     \
    X(FindIndex_Type_Int32_GenericPredicate, "FindIndex", 103)               \
    X(FindIndex_Type_Int32_Int32_GenericPredicate, "FindIndex", 104)         \
    X(FindLast, "FindLast", 105)                                             \
    X(FindLast_, "FindLast_", 106)                                           \
    X(FindLastIndex_Type_GenericPredicate, "FindLastIndex", 107)             \
    X(FindLastIndex_Type_Int32_GenericPredicate, "FindLastIndex", 108)       \
    X(FindLastIndex_Type_Int32_Int32_GenericPredicate, "FindLastIndex", 109) \
    X(ForEach, "ForEach", 110)                                               \
    X(TrueForAll, "TrueForAll", 111)

// TypeArray: the typed array template with VURurOrodozi.Type elements.
#define VELORIN_TYPE_ARRAY_PINS(X)                                     \
    X(IsFixedSize, "IsFixedSize", 0)                                   \
    X(IsReadOnly, "IsReadOnly", 1)                                     \
    X(IsSynchronized, "IsSynchronized", 2)                             \
    X(Length, "Length", 3)                                             \
    X(LongLength, "LongLength", 4)                                     \
    X(Rank, "Rank", 5)                                                 \
    X(SyncRoot, "SyncRoot", 6)                                         \
    X(SyncRoot_, "SyncRoot_", 7)                                       \
    X(Item, "Item", 8)                                                 \
    X(BinarySearch_Type, "BinarySearch", 9)                            \
    X(BinarySearch_Type_IComparer, "BinarySearch", 10)                 \
    X(BinarySearch_Int32_Int32_Type, "BinarySearch", 11)               \
    X(BinarySearch_Int32_Int32_Type_IComparer, "BinarySearch", 12)     \
    X(Clear, "Clear", 13)                                              \
    X(Clone, "Clone", 14)                                              \
    X(ConstrainedCopy, "ConstrainedCopy", 15)                          \
    X(Copy_Array_Int32, "Copy", 16)                                    \
    X(Copy_Array_Int64, "Copy", 17)                                    \
    X(Copy_Int32_Array_Int32_Int32, "Copy", 18)                        \
    X(Copy_Int64_Array_Int64_Int64, "Copy", 19)                        \
    X(CopyTo_Array_Int32, "CopyTo", 20)                                \
    X(CopyTo_Array_Int64, "CopyTo", 21)                                \
    X(AsIEnumerator, "AsIEnumerator", 22)                              \
    X(AsICloneable, "AsICloneable", 23)                                \
    X(AsIList, "AsIList", 24)                                          \
    X(AsICollection, "AsICollection", 25)                              \
    X(GetLength, "GetLength", 26)                                      \
    X(GetLongLength, "GetLongLength", 27)                              \
    X(GetLowerBound, "GetLowerBound", 28)                              \
    X(GetUpperBound, "GetUpperBound", 29)                              \
    X(GetValue_Int32, "GetValue", 30)                                  \
    X(GetValue_Int64, "GetValue", 31)                                  \
    X(GetValue_Int32Array, "GetValue", 32)                             \
    X(GetValue_Int64Array, "GetValue", 33)                             \
    X(GetValue_Int32_Int32, "GetValue", 34)                            \
    X(GetValue_Int64_Int64, "GetValue", 35)                            \
    X(GetValue_Int32_Int32_Int32, "GetValue", 36)                      \
    X(GetValue_Int64_Int64_Int64, "GetValue", 37)                      \
    X(IndexOf_Type, "IndexOf", 38)                                     \
    X(IndexOf_Type_Int32, "IndexOf", 39)                               \
    X(IndexOf_Type_Int32_Int32, "IndexOf", 40)                         \
    X(Initialize, "Initialize", 41)                                    \
    X(LastIndexOf_Type, "LastIndexOf", 42)                             \
    X(LastIndexOf_Type_Int32, "LastIndexOf", 43)                       \
    X(LastIndexOf_Type_Int32_Int32, "LastIndexOf", 44)                 \
    X(Reverse_Void, "Reverse", 45)                                     \
    X(Reverse_Int32_Int32, "Reverse", 46)                              \
    X(SetValue_Type_Int32, "SetValue", 47)                             \
    X(SetValue_Type_Int64, "SetValue", 48)                             \
    X(SetValue_Type_Int32Array, "SetValue", 49)                        \
    X(SetValue_Type_Int64Array, "SetValue", 50)                        \
    X(SetValue_Type_Int32_Int32, "SetValue", 51)                       \
    X(SetValue_Type_Int64_Int64, "SetValue", 52)                       \
    X(SetValue_Type_Int32_Int32_Int32, "SetValue", 53)                 \
    X(SetValue_Type_Int64_Int64_Int64, "SetValue", 54)                 \
    X(Sort_Void, "Sort", 55)                                           \
    X(Sort_Array_Array, "Sort", 56)                                    \
    X(Sort_IComparer, "Sort", 57)                                      \
    X(Sort_Array_Array_IComparer, "Sort", 58)                          \
    X(Sort_Int32_Int32, "Sort", 59)                                    \
    X(Sort_Array_Array_Int32_Int32, "Sort", 60)                        \
    X(Sort_Int32_Int32_IComparer, "Sort", 61)                          \
    X(Sort_Array_Array_Int32_Int32_IComparer, "Sort", 62)              \
    X(GetType, "GetType", 63)                                          \
    X(Unwrap, "Unwrap", 64)                                            \
    X(AsPointer, "AsPointer", 65)                                      \
    X(AsClrObject, "AsClrObject", 66)                                  \
    X(AsArray, "AsArray", 67)                                          \
    X(Resize, "Resize", 68)                                            \
    X(GetWrappedType, "GetWrappedType", 69)                            \
    X(AsReadOnly, "AsReadOnly", 70)                                    \
    X(Exists, "Exists", 71)                                            \
    X(Find, "Find", 72)                                                \
    X(FindAll, "FindAll", 73)                                          \
    X(FindIndex_GenericPredicate, "FindIndex", 74)                     \
    X(FindIndex_Int32_GenericPredicate, "FindIndex", 75)               \
    X(FindIndex_Int32_Int32_GenericPredicate, "FindIndex", 76)         \
    X(FindLast, "FindLast", 77)                                        \
    X(FindLastIndex_GenericPredicate, "FindLastIndex", 78)             \
    X(FindLastIndex_Int32_GenericPredicate, "FindLastIndex", 79)       \
    X(FindLastIndex_Int32_Int32_GenericPredicate, "FindLastIndex", 80) \
    X(ForEach, "ForEach", 81)                                          \
    X(TrueForAll, "TrueForAll", 82)

// The activation service (System.Activator); the "_" forms return a ClrObject.
#define VELORIN_ACTIVATOR_PINS(X)                                                                                 \
    X(CreateInstance_Type_BindingFlags_Binder_ObjectArray_CultureInfo, "CreateInstance", 0)                       \
    X(CreateInstance__Type_BindingFlags_Binder_ObjectArray_CultureInfo, "CreateInstance_", 1)                     \
    X(CreateInstance_Type_BindingFlags_Binder_ObjectArray_CultureInfo_ObjectArray, "CreateInstance", 2)           \
    X(CreateInstance__Type_BindingFlags_Binder_ObjectArray_CultureInfo_ObjectArray, "CreateInstance_", 3)         \
    X(CreateInstance_Type_ObjectArray, "CreateInstance", 4)                                                       \
    X(CreateInstance__Type_ObjectArray, "CreateInstance_", 5)                                                     \
    X(CreateInstance_Type_ObjectArray_ObjectArray, "CreateInstance", 6)                                           \
    X(CreateInstance__Type_ObjectArray_ObjectArray, "CreateInstance_", 7)                                         \
    X(CreateInstance_Type, "CreateInstance", 8)                                                                   \
    X(CreateInstance__Type, "CreateInstance_", 9)                                                                 \
    X(CreateInstance_String_String, "CreateInstance", 10)                                                         \
    X(CreateInstance_String_String_ObjectArray, "CreateInstance", 11)                                             \
    X(CreateInstance_Type_Boolean, "CreateInstance", 12)                                                          \
    X(CreateInstance__Type_Boolean, "CreateInstance_", 13)                                                        \
    X(CreateInstanceFrom_String_String, "CreateInstanceFrom", 14)                                                 \
    X(CreateInstanceFrom_String_String_ObjectArray, "CreateInstanceFrom", 15)                                     \
    X(CreateInstance_String_String_Boolean_BindingFlags_Binder_ObjectArray_CultureInfo_ObjectArray,               \
      "CreateInstance", 16)                                                                                       \
    X(CreateInstanceFrom_String_String_Boolean_BindingFlags_Binder_ObjectArray_CultureInfo_ObjectArray,           \
      "CreateInstanceFrom", 17)                                                                                   \
    X(CreateInstance_AppDomain_String_String, "CreateInstance", 18)                                               \
    X(CreateInstance_AppDomain_String_String_Boolean_BindingFlags_Binder_ObjectArray_CultureInfo_ObjectArray,     \
      "CreateInstance", 19)                                                                                       \
    X(CreateInstanceFrom_AppDomain_String_String, "CreateInstanceFrom", 20)                                       \
    X(CreateInstanceFrom_AppDomain_String_String_Boolean_BindingFlags_Binder_ObjectArray_CultureInfo_ObjectArray, \
      "CreateInstanceFrom", 21)                                                                                   \
    X(CreateInstance_ActivationContext, "CreateInstance", 22)                                                     \
    X(CreateInstance_ActivationContext_StringArray, "CreateInstance", 23)                                         \
    X(CreateComInstanceFrom_String_String, "CreateComInstanceFrom", 24)                                           \
    X(CreateComInstanceFrom_String_String_ByteArray_AssemblyHashAlgorithm, "CreateComInstanceFrom", 25)           \
    X(GetObject_Type_String, "GetObject", 26)                                                                     \
    X(GetObject_, "GetObject_", 27)                                                                               \
    X(GetObject_Type_String_Object, "GetObject", 28)                                                              \
    X(GetObject_Type_String_ClrObject, "GetObject", 29)

// Static members of System.Reflection.Assembly.
#define VELORIN_ASSEMBLY_HELPER_PINS(X)                               \
    X(CreateQualifiedName, "CreateQualifiedName", 0)                  \
    X(GetAssembly, "GetAssembly", 1)                                  \
    X(LoadFrom_String, "LoadFrom", 2)                                 \
    X(ReflectionOnlyLoadFrom, "ReflectionOnlyLoadFrom", 3)            \
    X(LoadFrom_String_ByteArray_AssemblyHashAlgorithm, "LoadFrom", 4) \
    X(UnsafeLoadFrom, "UnsafeLoadFrom", 5)                            \
    X(Load_String, "Load", 6)                                         \
    X(ReflectionOnlyLoad_String, "ReflectionOnlyLoad", 7)             \
    X(Load_AssemblyName, "Load", 8)                                   \
    X(Load_ByteArray, "Load", 9)                                      \
    X(ReflectionOnlyLoad_ByteArray, "ReflectionOnlyLoad", 10)         \
    X(Load_ByteArray_ByteArray, "Load", 11)                           \
    X(Load_ByteArray_ByteArray_SecurityContextSource, "Load", 12)     \
    X(LoadFile, "LoadFile", 13)                                       \
    X(GetExecutingAssembly, "GetExecutingAssembly", 14)               \
    X(GetCallingAssembly, "GetCallingAssembly", 15)                   \
    X(GetEntryAssembly, "GetEntryAssembly", 16)                       \
    X(LoadWithPartialName, "LoadWithPartialName", 17)

// Static members of System.Type. The resolver forms of GetType take generic function wrappers whose
// names the tables do not fix, so they are pinned by name only.
#define VELORIN_TYPE_HELPER_PINS(X)                                     \
    X(FilterAttribute, "FilterAttribute", 0)                            \
    X(FilterName, "FilterName", 1)                                      \
    X(FilterNameIgnoreCase, "FilterNameIgnoreCase", 2)                  \
    X(Missing, "Missing", 3)                                            \
    X(Missing_, "Missing_", 4)                                          \
    X(Delimiter, "Delimiter", 5)                                        \
    X(EmptyTypes, "EmptyTypes", 6)                                      \
    X(DefaultBinder, "DefaultBinder", 7)                                \
    X(GetType_String_Boolean_Boolean, "GetType", 8)                     \
    X(GetType_String_Boolean, "GetType", 9)                             \
    X(GetType_String, "GetType", 10)                                    \
    X(NoKey, "GetType", 11)                                             \
    X(NoKey, "GetType", 12)                                             \
    X(NoKey, "GetType", 13)                                             \
    X(ReflectionOnlyGetType, "ReflectionOnlyGetType", 14)               \
    X(GetTypeFromProgID_String, "GetTypeFromProgID", 15)                \
    X(GetTypeFromProgID_String_Boolean, "GetTypeFromProgID", 16)        \
    X(GetTypeFromProgID_String_String, "GetTypeFromProgID", 17)         \
    X(GetTypeFromProgID_String_String_Boolean, "GetTypeFromProgID", 18) \
    X(GetTypeFromCLSID_Guid, "GetTypeFromCLSID", 19)                    \
    X(GetTypeFromCLSID_Guid_Boolean, "GetTypeFromCLSID", 20)            \
    X(GetTypeFromCLSID_Guid_String, "GetTypeFromCLSID", 21)             \
    X(GetTypeFromCLSID_Guid_String_Boolean, "GetTypeFromCLSID", 22)     \
    X(GetTypeCode, "GetTypeCode", 23)                                   \
    X(GetTypeHandle_Object, "GetTypeHandle", 24)                        \
    X(GetTypeHandle_ClrObject, "GetTypeHandle", 25)                     \
    X(GetTypeFromHandle, "GetTypeFromHandle", 26)                       \
    X(GetTypeArray, "GetTypeArray", 27)

// Static members of System.AppDomain.
#define VELORIN_APP_DOMAIN_HELPER_PINS(X)                                                           \
    X(CurrentDomain, "CurrentDomain", 0)                                                            \
    X(MonitoringIsEnabled, "MonitoringIsEnabled", 1)                                                \
    X(MonitoringSurvivedProcessMemorySize, "MonitoringSurvivedProcessMemorySize", 2)                \
    X(Unload, "Unload", 3)                                                                          \
    X(CreateDomain_String_Evidence, "CreateDomain", 4)                                              \
    X(CreateDomain_String_Evidence_String_String_Boolean, "CreateDomain", 5)                        \
    X(CreateDomain_String, "CreateDomain", 6)                                                       \
    X(CreateDomain_String_Evidence_AppDomainSetup, "CreateDomain", 7)                               \
    X(CreateDomain_String_Evidence_AppDomainSetup_PermissionSet_StrongNameArray, "CreateDomain", 8) \
    X(CreateDomain_String_Evidence_String_String_Boolean_AppDomainInitializer_StringArray, "CreateDomain", 9)

namespace velorin::dispids {

// Each use opens a namespace of its own, here clr_host, so the names Struct, Pins and kManagedName
// can repeat from class to class. The row list is expanded twice. For GetTypes the first pass
// asserts at compile time that the header's value is 33, and the second builds a Pin with that
// value and the allowed list {33}. A constant the header lacks reads as kAbsentFromHeader, passes
// the assertion and is left for the run-time tests to catch; NoKey rows take the same path. The
// macro must stand at namespace scope.
VELORIN_PIN_CLASS(clr_host, VURurOrodozi::ClrHostDispId, "VURurOrodozi.ClrHost", VELORIN_CLR_HOST_PINS)
VELORIN_PIN_CLASS(exception, VURurOrodozi::ExceptionDispId, "VURurOrodozi.Exception", VELORIN_EXCEPTION_PINS)
VELORIN_PIN_CLASS(clr_object, VURurOrodozi::ClrObjectDispId, "VURurOrodozi.ClrObject",
                  VELORIN_CLR_OBJECT_PINS)
VELORIN_PIN_CLASS(iclr_object, VURurOrodozi::IClrObjectDispId, "VURurOrodozi.IClrObject",
                  VELORIN_ICLR_OBJECT_PINS)
VELORIN_PIN_CLASS(object_array, VURurOrodozi::ObjectArrayDispId, "VURurOrodozi.ObjectArray",
                  VELORIN_OBJECT_ARRAY_PINS)
VELORIN_PIN_CLASS(type_array, VURurOrodozi::TypeArrayDispId, "VURurOrodozi.TypeArray",
                  VELORIN_TYPE_ARRAY_PINS)
VELORIN_PIN_CLASS(activator, VURurOrodozi::ActivatorDispId, "VURurOrodozi.Activator", VELORIN_ACTIVATOR_PINS)
VELORIN_PIN_CLASS(assembly_helper, VURurOrodozi::Reflection::AssemblyHelperDispId,
                  "VURurOrodozi.Reflection.AssemblyHelper", VELORIN_ASSEMBLY_HELPER_PINS)
VELORIN_PIN_CLASS(type_helper, VURurOrodozi::TypeHelperDispId, "VURurOrodozi.TypeHelper",
                  VELORIN_TYPE_HELPER_PINS)
VELORIN_PIN_CLASS(app_domain_helper, VURurOrodozi::AppDomainHelperDispId, "VURurOrodozi.AppDomainHelper",
                  VELORIN_APP_DOMAIN_HELPER_PINS)

// Every pinned class with the numbers it must leave free.
inline std::vector<PinnedClass> PinnedClasses() {
    // Range includes both ends, so this gives the 17 numbers between TypeHelper at 8 and
    // QueryInterface at 26. The list is kept by hand and not derived from the rows: a member added
    // in one of these gaps needs its number taken out here as well, or the table would both pin
    // the number and demand that it stay free.
    std::vector<DISPID> host_unused = Range(9, 25);
    // The single gap between GetType(Object, Boolean) at 29 and GetAssembly(String) at 31.
    host_unused.push_back(30);
    // The 119 numbers between DescribeExceptions at 81 and ValidateFileVersion at 201, which
    // brings the list to 137. Numbers above 201 are not listed; one of them, 550, is pinned to a
    // ClrCreateWSDL overload.
    for (DISPID id : Range(82, 200)) host_unused.push_back(id);
    // A pinned class reaches the users of this list only through an entry here; without one its
    // compile-time assertions still run, but its rows and free numbers are absent from the result.
    // Entries without a third value get an empty unused list. For ClrObject, 5 to 13 is the gap
    // between IsArray at 4 and GetWrappedType at 14. Its 95 is deliberately not listed as free,
    // because one SetPropertyValue row allows either 91 or 95. Each call builds the whole list
    // anew and returns it by value, so a caller may change its copy.
    return {
        {clr_host::kManagedName, clr_host::Pins(), host_unused},
        {exception::kManagedName, exception::Pins()},
        {clr_object::kManagedName, clr_object::Pins(), Range(5, 13)},
        {iclr_object::kManagedName, iclr_object::Pins()},
        {object_array::kManagedName, object_array::Pins()},
        {type_array::kManagedName, type_array::Pins()},
        {activator::kManagedName, activator::Pins()},
        {assembly_helper::kManagedName, assembly_helper::Pins()},
        {type_helper::kManagedName, type_helper::Pins()},
        {app_domain_helper::kManagedName, app_domain_helper::Pins()},
    };
}

}  // namespace velorin::dispids
