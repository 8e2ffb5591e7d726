namespace VURurOrodozi.Common
{
    /// <summary>
    /// The fixed message texts of the library. Placeholders use the composite format ({0}, {1}).
    /// </summary>
    internal static class ClrRes
    {
        internal const string sOperationNotAllowed = "Operation is not allowed for static type object";
        internal const string sReflectionErrMsg = "{0} cannot be found: {1}";
        internal const string sObjectNotArray = "Object is not an array";
        internal const string sObjNullReference = "ClrObject internal object is null. The operation has been terminated.";
        internal const string sNullType = "Type is null";
        internal const string sTypeNotFound = "Type cannot be found: {0}";
        internal const string sTypeIsGeneric = "The Type is generic and an instance cannot be created using this constructor";
        internal const string sInvalidCastDetails = "Unable to cast object of type '{0}' to type '{1}'";
        internal const string sInvalidWrapObjectCast = "Unable to wrap object of type '{0}' with type '{1}'";
        internal const string sPartialNameIsEmpty = "partialAssemblyName is empty";
        internal const string sAssemblyInfoNotFound = "Assembly Info Cannot be found: {0}";
        internal const string sInvalidObjectHandle = "Invalid Object Handle: {0}";
        internal const string sNullRuntimeObject = "Runtime Object is null";
        internal const string sObjectNotGeneric = "Object is not a generic type";
        internal const string sTypeInheritedFromGenericType = "Object type '{0}' is not of type or inherited from type '{1}'";

        // Members whose work is done by parts of the library that are not built yet fail with this text,
        // {0} being the member's name.
        internal const string sNotAvailableYet = "{0} is not available yet";
    }
}
