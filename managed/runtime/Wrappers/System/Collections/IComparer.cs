using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi.Collections
{
    /// <summary>Wrapper of a platform <see cref="System.Collections.IComparer"/> for automation clients.</summary>
    [ComVisible(true)]
    public class IComparer : IClrObject
    {
        internal System.Collections.IComparer _IComparer;

        public IComparer(System.Collections.IComparer comparer)
        {
            _IComparer = comparer;
        }

        internal System.Collections.IComparer AsObject
        {
            get { return _IComparer; }
        }

        /// <summary>The comparer a wrapper holds; null for a null wrapper.</summary>
        internal static System.Collections.IComparer ValueOf(IComparer comparer)
        {
            return comparer == null ? null : comparer._IComparer;
        }

        public static explicit operator IComparer(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null)
                ? null
                : new IComparer((System.Collections.IComparer)ClrUtils.UnwrapObject(clrObject));
        }

        public static implicit operator ClrObject(IComparer comparer)
        {
            return comparer == null ? null : ClrUtils.AsClrObject(comparer._IComparer);
        }

        [DispId(0)]
        public int Compare(object x, object y)
        {
            return _IComparer.Compare(ClrUtils.UnwrapObject(x), ClrUtils.UnwrapObject(y));
        }

        [DispId(1)]
        public int Compare(ClrObject x, ClrObject y)
        {
            return Compare((object)x, (object)y);
        }

        [DispId(2)]
        public new Type GetType()
        {
            return new Type(_IComparer.GetType());
        }

        [DispId(3)]
        public Type GetWrappedType()
        {
            return new Type(typeof(IComparer));
        }

        [DispId(4)]
        public object Unwrap()
        {
            return _IComparer;
        }

        [DispId(5)]
        public IntPtr AsPointer()
        {
            return ClrUtils.AsPointer(_IComparer);
        }

        [DispId(6)]
        public ClrObject AsClrObject()
        {
            return ClrUtils.AsClrObject(_IComparer);
        }
    }
}
