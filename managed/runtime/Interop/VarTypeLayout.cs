using System.Runtime.CompilerServices;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// Which VARTYPEs are valid and how wide a value of each base type is, read once from the automation
    /// library's own table (through an internal call of the runtime library), so the native and the managed
    /// side can never disagree about a type's validity or size.
    /// </summary>
    internal static unsafe class VarTypeLayout
    {
        // Mirrors automation::VarTypeTraits: one width byte, one flags byte per base type.
        private const byte VariantTypeFlag = 1;

        private static readonly byte[] s_widths = LoadTable(0);
        private static readonly byte[] s_flags = LoadTable(1);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern byte* NativeTable(int* count);

        private static byte[] LoadTable(int column)
        {
            int count;
            byte* table = NativeTable(&count);
            var values = new byte[count];
            for (int i = 0; i < count; i++)
            {
                values[i] = table[2 * i + column];
            }
            return values;
        }

        /// <summary>
        /// True for a type a VARIANT may carry: a known base type, optionally with VT_BYREF and/or VT_ARRAY
        /// (not for VT_EMPTY and VT_NULL).
        /// </summary>
        public static bool IsValid(ushort vt)
        {
            int extra = vt & ~VarType.TypeMask;
            int baseType = vt & VarType.TypeMask;
            byte[] flags = s_flags;
            if ((extra & ~(VarType.ByRef | VarType.Array)) != 0 || baseType >= flags.Length ||
                (flags[baseType] & VariantTypeFlag) == 0)
            {
                return false;
            }
            return extra == 0 || baseType > VarType.Null;
        }

        /// <summary>Bytes a value of base type <paramref name="baseType"/> takes behind a reference; 0 for none.</summary>
        public static int Width(ushort baseType)
        {
            byte[] widths = s_widths;
            return baseType < widths.Length ? widths[baseType] : 0;
        }
    }
}
