using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi.Collections
{
    /// <summary>
    /// Wrapper of a platform <see cref="System.Collections.ICollection"/> for automation clients; the
    /// members of <see cref="System.Collections.IEnumerable"/> are repeated in it.
    /// </summary>
    [ComVisible(true)]
    public class ICollection : IClrObject
    {
        internal System.Collections.ICollection _ICollection;

        public ICollection(System.Collections.ICollection collection)
        {
            _ICollection = collection;
        }

        internal System.Collections.ICollection AsObject
        {
            get { return _ICollection; }
        }

        public static explicit operator ICollection(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null)
                ? null
                : new ICollection((System.Collections.ICollection)ClrUtils.UnwrapObject(clrObject));
        }

        public static implicit operator ClrObject(ICollection collection)
        {
            return collection == null ? null : ClrUtils.AsClrObject(collection._ICollection);
        }

        [DispId(0)]
        public int Count
        {
            get { return _ICollection.Count; }
        }

        [DispId(1)]
        public object SyncRoot
        {
            get { return _ICollection.SyncRoot; }
        }

        [DispId(2)]
        public ClrObject SyncRoot_
        {
            get { return ClrUtils.AsClrObject(_ICollection.SyncRoot); }
        }

        [DispId(3)]
        public bool IsSynchronized
        {
            get { return _ICollection.IsSynchronized; }
        }

        [DispId(4)]
        public void CopyTo(Array array, int index)
        {
            _ICollection.CopyTo(Array.ValueOf(array), index);
        }

        [DispId(5)]
        public IEnumerator GetEnumerator()
        {
            return new IEnumerator(_ICollection.GetEnumerator());
        }

        [DispId(6)]
        public IEnumerable AsIEnumerable()
        {
            return _ICollection == null ? null : new IEnumerable(_ICollection);
        }

        [DispId(7)]
        public new Type GetType()
        {
            return new Type(_ICollection.GetType());
        }

        [DispId(8)]
        public Type GetWrappedType()
        {
            return new Type(typeof(ICollection));
        }

        [DispId(9)]
        public object Unwrap()
        {
            return _ICollection;
        }

        [DispId(10)]
        public IntPtr AsPointer()
        {
            return ClrUtils.AsPointer(_ICollection);
        }

        [DispId(11)]
        public ClrObject AsClrObject()
        {
            return ClrUtils.AsClrObject(_ICollection);
        }
    }
}
