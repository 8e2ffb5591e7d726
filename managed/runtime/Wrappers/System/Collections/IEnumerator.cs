using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi.Collections
{
    /// <summary>Wrapper of a platform <see cref="System.Collections.IEnumerator"/> for automation clients.</summary>
    [ComVisible(true)]
    public class IEnumerator : IClrObject
    {
        internal System.Collections.IEnumerator _IEnumerator;

        public IEnumerator(System.Collections.IEnumerator enumerator)
        {
            _IEnumerator = enumerator;
        }

        internal System.Collections.IEnumerator AsObject
        {
            get { return _IEnumerator; }
        }

        public static explicit operator IEnumerator(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null)
                ? null
                : new IEnumerator((System.Collections.IEnumerator)ClrUtils.UnwrapObject(clrObject));
        }

        public static implicit operator ClrObject(IEnumerator enumerator)
        {
            return enumerator == null ? null : ClrUtils.AsClrObject(enumerator._IEnumerator);
        }

        [DispId(0)]
        public object Current
        {
            get { return _IEnumerator.Current; }
        }

        [DispId(1)]
        public ClrObject Current_
        {
            get { return ClrUtils.AsClrObject(_IEnumerator.Current); }
        }

        [DispId(2)]
        public bool MoveNext()
        {
            return _IEnumerator.MoveNext();
        }

        [DispId(3)]
        public void Reset()
        {
            _IEnumerator.Reset();
        }

        [DispId(4)]
        public new Type GetType()
        {
            return new Type(_IEnumerator.GetType());
        }

        [DispId(5)]
        public Type GetWrappedType()
        {
            return new Type(typeof(IEnumerator));
        }

        [DispId(6)]
        public object Unwrap()
        {
            return _IEnumerator;
        }

        [DispId(7)]
        public IntPtr AsPointer()
        {
            return ClrUtils.AsPointer(_IEnumerator);
        }

        [DispId(8)]
        public ClrObject AsClrObject()
        {
            return ClrUtils.AsClrObject(_IEnumerator);
        }
    }
}
