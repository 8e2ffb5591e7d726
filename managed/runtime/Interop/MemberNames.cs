using System.Runtime.CompilerServices;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// The rule for member and parameter names: a name holds no NUL character. A name with one would match
    /// a member by its text up to the NUL and so call something the caller did not name.
    /// </summary>
    internal static unsafe class MemberNames
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int CountedNameLength(char* name);

        /// <summary>
        /// True when a zero-terminated name was handed as a BSTR whose length runs past its first NUL
        /// (text like "Append\0X"): such a name names no member.
        /// </summary>
        public static bool HasEmbeddedNul(char* name)
        {
            return CountedNameLength(name) >= 0;
        }

        /// <summary>True when <paramref name="name"/> can name a member (not null, no NUL inside).</summary>
        public static bool IsValid(string name)
        {
            return name != null && name.IndexOf('\0') < 0;
        }
    }
}
