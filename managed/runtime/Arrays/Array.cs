using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// Any .NET array for automation clients. Values going in are converted to the stored array's element
    /// type; elements coming out are converted to the element type the client sees.
    /// </summary>
    [ComVisible(true)]
    public class Array : IClrObject
    {
        internal System.Array _array;
        internal System.Type _WrappedType;
        internal System.Type _UnWrappedType;

        public Array(System.Array array)
        {
            Store(array);
        }

        public Array(ClrObject clrObject)
        {
            if (clrObject == null)
                throw new System.ArgumentNullException("clrObject");
            var shared = clrObject.AsWrapObject() as Array;
            if (shared != null)
            {
                _array = shared._array;
                _WrappedType = shared._WrappedType;
                _UnWrappedType = shared._UnWrappedType;
                return;
            }
            object held = clrObject.Unwrap();
            var heldArray = held as System.Array;
            if (heldArray == null)
            {
                System.Type elementType = held == null ? typeof(object) : held.GetType();
                heldArray = System.Array.CreateInstance(elementType, 1);
                heldArray.SetValue(ClrUtils.WrapObject(held, elementType), 0);
            }
            Store(heldArray);
        }

        public Array(Type elementType, int length)
        {
            System.Type type = RequireType(elementType);
            _array = System.Array.CreateInstance(type, length);
            _WrappedType = _UnWrappedType = type;
        }

        public Array(string elementTypeName, int length)
            : this(new Type(TypeResolver.GetType(elementTypeName, true)), length)
        {
        }

        private static System.Type RequireType(Type type)
        {
            System.Type t = type;
            if (t == null)
                throw new System.ArgumentNullException("elementType");
            return t;
        }

        private void Store(System.Array array)
        {
            if (array == null)
                throw new System.ArgumentNullException("array");
            _WrappedType = array.GetType().GetElementType();
            if (TypeResolver.IsAssignableFromIClrObject(_WrappedType))
            {
                _array = (System.Array)ClrUtils.UnWrapArray(array);
                _UnWrappedType = _array.GetType().GetElementType();
            }
            else
            {
                _array = array;
                _UnWrappedType = _WrappedType;
            }
        }

        internal static System.Array ValueOf(Array array)
        {
            return array == null ? null : array._array;
        }

        public static implicit operator Array(System.Array array)
        {
            return array == null ? null : new Array(array);
        }

        public static implicit operator System.Array(Array array)
        {
            return ValueOf(array);
        }

        public static explicit operator Array(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new Array(clrObject);
        }

        public static implicit operator ClrObject(Array array)
        {
            return array == null ? null : new ClrObject((object)array);
        }

        [DispId(3)]
        public int Length
        {
            get { return _array.Length; }
        }

        [DispId(5)]
        public int Rank
        {
            get { return _array.Rank; }
        }

        [DispId(8)]
        public object this[int index]
        {
            get { return GetValue(index); }
            set { SetValue(value, index); }
        }

        [DispId(35)]
        public object GetValue(int index)
        {
            return ClrUtils.WrapObject(_array.GetValue(index), _WrappedType);
        }

        [DispId(36)]
        public ClrObject GetValue_(int index)
        {
            return ClrUtils.AsClrObject(_array.GetValue(index));
        }

        [DispId(67)]
        public void SetValue(object value, int index)
        {
            _array.SetValue(ClrUtils.WrapObject(ClrUtils.UnwrapObject(value), _UnWrappedType), index);
        }

        [DispId(68)]
        public void SetValue(ClrObject value, int index)
        {
            SetValue(ClrUtils.UnwrapObject(value), index);
        }

        [DispId(93)]
        public object Unwrap()
        {
            return _array;
        }

        [DispId(94)]
        public ObjectArray UnwrapArray()
        {
            return ClrUtils.ToObjectArray((System.Array)ClrUtils.UnWrapArray(_array.Clone()));
        }

        [DispId(95)]
        public IntPtr AsPointer()
        {
            return new IntPtr((object)_array);
        }

        [DispId(96)]
        public ClrObject AsClrObject()
        {
            return new ClrObject((object)_array);
        }

        [DispId(97)]
        public new Type GetType()
        {
            return new Type(_array.GetType());
        }

        [DispId(98)]
        public Type GetWrappedType()
        {
            return new Type(typeof(Array));
        }
    }
}
