using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi.Collections
{
    /// <summary>
    /// Wrapper of a platform <see cref="System.Collections.IList"/> for automation clients; the members
    /// of the interfaces it extends are repeated in it.
    /// </summary>
    [ComVisible(true)]
    public class IList : IClrObject
    {
        internal System.Collections.IList _IList;

        public IList(System.Collections.IList list)
        {
            _IList = list;
        }

        internal System.Collections.IList AsObject
        {
            get { return _IList; }
        }

        public static explicit operator IList(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null)
                ? null
                : new IList((System.Collections.IList)ClrUtils.UnwrapObject(clrObject));
        }

        public static implicit operator ClrObject(IList list)
        {
            return list == null ? null : ClrUtils.AsClrObject(list._IList);
        }

        /// <summary>The element at the index; values pass unchanged in both directions.</summary>
        [DispId(0)]
        public object this[int index]
        {
            get { return _IList[index]; }
            set { _IList[index] = value; }
        }

        [DispId(1)]
        public bool IsReadOnly
        {
            get { return _IList.IsReadOnly; }
        }

        [DispId(2)]
        public bool IsFixedSize
        {
            get { return _IList.IsFixedSize; }
        }

        [DispId(3)]
        public int Count
        {
            get { return _IList.Count; }
        }

        [DispId(4)]
        public object SyncRoot
        {
            get { return _IList.SyncRoot; }
        }

        [DispId(5)]
        public ClrObject SyncRoot_
        {
            get { return ClrUtils.AsClrObject(_IList.SyncRoot); }
        }

        [DispId(6)]
        public bool IsSynchronized
        {
            get { return _IList.IsSynchronized; }
        }

        [DispId(7)]
        public int Add(object value)
        {
            return _IList.Add(ClrUtils.UnwrapObject(value));
        }

        [DispId(8)]
        public int Add(ClrObject value)
        {
            return Add((object)value);
        }

        [DispId(9)]
        public bool Contains(object value)
        {
            return _IList.Contains(ClrUtils.UnwrapObject(value));
        }

        [DispId(10)]
        public bool Contains(ClrObject value)
        {
            return Contains((object)value);
        }

        [DispId(11)]
        public void Clear()
        {
            _IList.Clear();
        }

        [DispId(12)]
        public int IndexOf(object value)
        {
            return _IList.IndexOf(ClrUtils.UnwrapObject(value));
        }

        [DispId(13)]
        public int IndexOf(ClrObject value)
        {
            return IndexOf((object)value);
        }

        [DispId(14)]
        public void Insert(int index, object value)
        {
            _IList.Insert(index, ClrUtils.UnwrapObject(value));
        }

        [DispId(15)]
        public void Insert(int index, ClrObject value)
        {
            Insert(index, (object)value);
        }

        [DispId(16)]
        public void Remove(object value)
        {
            _IList.Remove(ClrUtils.UnwrapObject(value));
        }

        [DispId(17)]
        public void Remove(ClrObject value)
        {
            Remove((object)value);
        }

        [DispId(18)]
        public void RemoveAt(int index)
        {
            _IList.RemoveAt(index);
        }

        [DispId(19)]
        public IEnumerator GetEnumerator()
        {
            return new IEnumerator(_IList.GetEnumerator());
        }

        [DispId(20)]
        public void CopyTo(Array array, int index)
        {
            _IList.CopyTo(Array.ValueOf(array), index);
        }

        [DispId(21)]
        public IEnumerable AsIEnumerable()
        {
            return _IList == null ? null : new IEnumerable(_IList);
        }

        [DispId(22)]
        public ICollection AsICollection()
        {
            return _IList == null ? null : new ICollection(_IList);
        }

        [DispId(23)]
        public new Type GetType()
        {
            return new Type(_IList.GetType());
        }

        [DispId(24)]
        public Type GetWrappedType()
        {
            return new Type(typeof(IList));
        }

        [DispId(25)]
        public object Unwrap()
        {
            return _IList;
        }

        [DispId(26)]
        public IntPtr AsPointer()
        {
            return ClrUtils.AsPointer(_IList);
        }

        [DispId(27)]
        public ClrObject AsClrObject()
        {
            return ClrUtils.AsClrObject(_IList);
        }
    }
}
