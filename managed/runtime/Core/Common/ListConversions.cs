namespace VURurOrodozi.Common
{
    /// <summary>
    /// Conversions between the library's list classes and the plain arrays the platform's members take
    /// and return; null stays null.
    /// </summary>
    internal static class ListConversions
    {
        internal static TypeArray ToTypeArray(System.Type[] types)
        {
            return types == null ? null : new TypeArray(types);
        }

        internal static System.Type[] ToTypes(TypeArray types)
        {
            return types == null ? null : types.ToArray();
        }

        internal static ObjectArray ToObjectArray(object[] values)
        {
            return values == null ? null : new ObjectArray(values);
        }

        internal static object[] ToObjects(ObjectArray values)
        {
            return values == null ? null : values.ToArray();
        }

        internal static byte[] ToBytes(ByteArray bytes)
        {
            return bytes == null ? null : bytes.ToArray();
        }
    }
}
