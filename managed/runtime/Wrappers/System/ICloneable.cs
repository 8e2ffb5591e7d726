using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>Wrapper of a platform <see cref="System.ICloneable"/> for automation clients.</summary>
    [ComVisible(true)]
    public class ICloneable : IClrObject
    {
        internal System.ICloneable _ICloneable;

        public ICloneable(System.ICloneable cloneable)
        {
            _ICloneable = cloneable;
        }

        internal System.ICloneable AsObject
        {
            get { return _ICloneable; }
        }

        public static explicit operator ICloneable(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null)
                ? null
                : new ICloneable((System.ICloneable)ClrUtils.UnwrapObject(clrObject));
        }

        public static implicit operator ClrObject(ICloneable cloneable)
        {
            return cloneable == null ? null : ClrUtils.AsClrObject(cloneable._ICloneable);
        }

        [DispId(0)]
        public object Clone()
        {
            return _ICloneable.Clone();
        }

        [DispId(1)]
        public ClrObject Clone_()
        {
            return ClrUtils.AsClrObject(_ICloneable.Clone());
        }

        [DispId(2)]
        public new Type GetType()
        {
            return new Type(_ICloneable.GetType());
        }

        [DispId(3)]
        public Type GetWrappedType()
        {
            return new Type(typeof(ICloneable));
        }

        [DispId(4)]
        public object Unwrap()
        {
            return _ICloneable;
        }

        [DispId(5)]
        public IntPtr AsPointer()
        {
            return ClrUtils.AsPointer(_ICloneable);
        }

        [DispId(6)]
        public ClrObject AsClrObject()
        {
            return ClrUtils.AsClrObject(_ICloneable);
        }
    }
}
