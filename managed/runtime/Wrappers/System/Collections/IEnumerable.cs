using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi.Collections
{
    /// <summary>Wrapper of a platform <see cref="System.Collections.IEnumerable"/> for automation clients.</summary>
    [ComVisible(true)]
    public class IEnumerable : IClrObject
    {
        internal System.Collections.IEnumerable _IEnumerable;

        public IEnumerable(System.Collections.IEnumerable enumerable)
        {
            _IEnumerable = enumerable;
        }

        internal System.Collections.IEnumerable AsObject
        {
            get { return _IEnumerable; }
        }

        public static explicit operator IEnumerable(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null)
                ? null
                : new IEnumerable((System.Collections.IEnumerable)ClrUtils.UnwrapObject(clrObject));
        }

        public static implicit operator ClrObject(IEnumerable enumerable)
        {
            return enumerable == null ? null : ClrUtils.AsClrObject(enumerable._IEnumerable);
        }

        [DispId(0)]
        public IEnumerator GetEnumerator()
        {
            return new IEnumerator(_IEnumerable.GetEnumerator());
        }

        [DispId(1)]
        public new Type GetType()
        {
            return new Type(_IEnumerable.GetType());
        }

        [DispId(2)]
        public Type GetWrappedType()
        {
            return new Type(typeof(IEnumerable));
        }

        [DispId(3)]
        public object Unwrap()
        {
            return _IEnumerable;
        }

        [DispId(4)]
        public IntPtr AsPointer()
        {
            return ClrUtils.AsPointer(_IEnumerable);
        }

        [DispId(5)]
        public ClrObject AsClrObject()
        {
            return ClrUtils.AsClrObject(_IEnumerable);
        }
    }
}
