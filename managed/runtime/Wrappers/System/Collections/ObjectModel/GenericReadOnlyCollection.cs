using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi.Collections.ObjectModel
{
    /// <summary>
    /// Wrapper of a platform <see cref="System.Collections.ObjectModel.ReadOnlyCollection{T}"/>: holds the
    /// collection in a ClrObject with its type argument and reaches every member by name through dynamic
    /// invocation. Elements come back as objects.
    /// </summary>
    [ComVisible(true)]
    public class GenericReadOnlyCollection : IClrObject
    {
        internal ClrObject _instance;
        internal Type _t;

        internal GenericReadOnlyCollection(object genericObject, string paramName)
        {
            System.Type[] arguments = GenericWrapping.Check(genericObject, paramName,
                                                            typeof(System.Collections.ObjectModel.ReadOnlyCollection<>));
            _instance = GenericWrapping.Hold(genericObject);
            _t = new Type(arguments[0]);
        }

        public GenericReadOnlyCollection(object genericObject)
            : this(ClrUtils.UnwrapObject(genericObject), "genericObject")
        {
        }

        public static implicit operator GenericReadOnlyCollection(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null)
                ? null
                : new GenericReadOnlyCollection(ClrUtils.UnwrapObject(clrObject), "CorObject");
        }

        public static implicit operator ClrObject(GenericReadOnlyCollection collection)
        {
            return collection == null ? null : collection._instance;
        }

        private TypeArray ElementTypes
        {
            get { return ClrUtils.CreateTypeArray(_t); }
        }

        [DispId(0)]
        public Type T
        {
            get { return _t; }
        }

        [DispId(1)]
        public int Count
        {
            get { return _instance.GetPropertyValue<int>("Count"); }
        }

        [DispId(2)]
        public object this[int index]
        {
            get { return _instance.GetPropertyValue("Item", ClrUtils.CreateTypeArray(typeof(int)), index); }
        }

        [DispId(3)]
        public bool Contains(object value)
        {
            return _instance.InvokeMethod<bool>("Contains", ElementTypes, new[] { ClrUtils.UnwrapObject(value) });
        }

        [DispId(4)]
        public bool Contains(ClrObject value)
        {
            return Contains((object)value);
        }

        [DispId(5)]
        public int IndexOf(object value)
        {
            return _instance.InvokeMethod<int>("IndexOf", ElementTypes, new[] { ClrUtils.UnwrapObject(value) });
        }

        [DispId(6)]
        public int IndexOf(ClrObject value)
        {
            return IndexOf((object)value);
        }

        [DispId(7)]
        public override bool Equals(object obj)
        {
            return _instance.InvokeMethod<bool>("Equals", ClrUtils.CreateTypeArray(typeof(object)),
                                                new[] { ClrUtils.UnwrapObject(obj) });
        }

        [DispId(8)]
        public bool Equals(ClrObject obj)
        {
            return Equals((object)obj);
        }

        [DispId(9)]
        public override int GetHashCode()
        {
            return _instance.InvokeMethod<int>("GetHashCode");
        }

        [DispId(10)]
        public override string ToString()
        {
            return _instance.InvokeMethod<string>("ToString");
        }

        [DispId(11)]
        public IList AsIList()
        {
            return new IList((System.Collections.IList)_instance.Unwrap());
        }

        [DispId(12)]
        public ICollection AsICollection()
        {
            return new ICollection((System.Collections.ICollection)_instance.Unwrap());
        }

        [DispId(13)]
        public IEnumerable AsIEnumerable()
        {
            return new IEnumerable((System.Collections.IEnumerable)_instance.Unwrap());
        }

        [DispId(14)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(15)]
        public Type GetWrappedType()
        {
            return new Type(typeof(GenericReadOnlyCollection));
        }

        [DispId(16)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(17)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(18)]
        public ClrObject AsClrObject()
        {
            return _instance.AsClrObject();
        }
    }
}
