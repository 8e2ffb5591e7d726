using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// The shared members of the typed arrays: a typed array holds one .NET array <c>T[]</c> and offers
    /// its operations with the element type seen by automation clients (<typeparamref name="E"/>).
    /// </summary>
    /// <typeparam name="T">The element type of the .NET array.</typeparam>
    /// <typeparam name="E">The element type in the members' signatures.</typeparam>
    [ComVisible(true)]
    public abstract partial class TypedArray<T, E> : IClrObject
    {
        internal T[] _array;

        protected TypedArray(System.Array array)
        {
            _array = (T[])array;
        }

        protected TypedArray(T[] array)
        {
            _array = array;
        }

        protected TypedArray(int length)
        {
            _array = new T[length];
        }

        /// <summary>
        /// Shares the array of a typed array of the same class, stores an array held by the ClrObject in its
        /// unwrapped form, or makes a one-element array of the held object.
        /// </summary>
        protected TypedArray(ClrObject clrObject)
        {
            if (clrObject == null)
                throw new System.ArgumentNullException("clrObject");
            object held = clrObject.AsWrapObject();
            var same = held as TypedArray<T, E>;
            if (same != null && ((object)same).GetType() == ((object)this).GetType())
            {
                _array = same._array;
                return;
            }
            object value = clrObject.Unwrap();
            if (value is System.Array)
            {
                _array = (T[])ClrUtils.UnWrapArray(value);
                return;
            }
            _array = new T[] { (T)value };
        }

        /// <summary>The element as clients see it.</summary>
        protected abstract E ToClient(T element);

        /// <summary>A client's value as an element of the array.</summary>
        protected abstract T FromClient(E value);

        internal T[] ToArray()
        {
            return _array;
        }

        [DispId(0)]
        public bool IsFixedSize
        {
            get { return _array.IsFixedSize; }
        }

        [DispId(1)]
        public bool IsReadOnly
        {
            get { return _array.IsReadOnly; }
        }

        [DispId(2)]
        public bool IsSynchronized
        {
            get { return _array.IsSynchronized; }
        }

        [DispId(3)]
        public int Length
        {
            get { return _array.Length; }
        }

        [DispId(4)]
        public long LongLength
        {
            get { return _array.LongLength; }
        }

        [DispId(5)]
        public int Rank
        {
            get { return _array.Rank; }
        }

        [DispId(6)]
        public object SyncRoot
        {
            get { return _array.SyncRoot; }
        }

        [DispId(7)]
        public ClrObject SyncRoot_
        {
            get { return ClrUtils.AsClrObject(_array.SyncRoot); }
        }

        [DispId(8)]
        public E this[int index]
        {
            get { return ToClient(_array[index]); }
            set { _array[index] = FromClient(value); }
        }

        [DispId(9)]
        public int BinarySearch(E value)
        {
            return System.Array.BinarySearch(_array, FromClient(value));
        }

        [DispId(11)]
        public int BinarySearch(int index, int length, E value)
        {
            return System.Array.BinarySearch(_array, index, length, FromClient(value));
        }

        [DispId(13)]
        public void Clear(int index, int length)
        {
            System.Array.Clear(_array, index, length);
        }

        /// <summary>A second wrapper of the same array (not a copy).</summary>
        [DispId(14)]
        public object Clone()
        {
            var clone = (TypedArray<T, E>)MemberwiseClone();
            return clone;
        }

        [DispId(15)]
        public void ConstrainedCopy(int sourceIndex, Array destinationArray, int destinationIndex, int length)
        {
            System.Array.ConstrainedCopy(_array, sourceIndex, Array.ValueOf(destinationArray), destinationIndex, length);
        }

        [DispId(16)]
        public void Copy(Array destinationArray, int length)
        {
            System.Array.Copy(_array, Array.ValueOf(destinationArray), length);
        }

        [DispId(17)]
        public void Copy(Array destinationArray, long length)
        {
            System.Array.Copy(_array, Array.ValueOf(destinationArray), length);
        }

        [DispId(18)]
        public void Copy(int sourceIndex, Array destinationArray, int destinationIndex, int length)
        {
            System.Array.Copy(_array, sourceIndex, Array.ValueOf(destinationArray), destinationIndex, length);
        }

        [DispId(19)]
        public void Copy(long sourceIndex, Array destinationArray, long destinationIndex, long length)
        {
            System.Array.Copy(_array, sourceIndex, Array.ValueOf(destinationArray), destinationIndex, length);
        }

        [DispId(20)]
        public void CopyTo(Array array, int index)
        {
            _array.CopyTo(Array.ValueOf(array), index);
        }

        [DispId(21)]
        public void CopyTo(Array array, long index)
        {
            _array.CopyTo(Array.ValueOf(array), index);
        }

        [DispId(26)]
        public int GetLength(int dimension)
        {
            return _array.GetLength(dimension);
        }

        [DispId(27)]
        public long GetLongLength(int dimension)
        {
            return _array.GetLongLength(dimension);
        }

        [DispId(28)]
        public int GetLowerBound(int dimension)
        {
            return _array.GetLowerBound(dimension);
        }

        [DispId(29)]
        public int GetUpperBound(int dimension)
        {
            return _array.GetUpperBound(dimension);
        }

        [DispId(30)]
        public E GetValue(int index)
        {
            return ToClient(_array[index]);
        }

        [DispId(31)]
        public E GetValue(long index)
        {
            return ToClient(_array[index]);
        }

        [DispId(34)]
        public E GetValue(int index1, int index2)
        {
            return ToClient((T)((System.Array)_array).GetValue(index1, index2));
        }

        [DispId(35)]
        public E GetValue(long index1, long index2)
        {
            return ToClient((T)((System.Array)_array).GetValue(index1, index2));
        }

        [DispId(36)]
        public E GetValue(int index1, int index2, int index3)
        {
            return ToClient((T)((System.Array)_array).GetValue(index1, index2, index3));
        }

        [DispId(37)]
        public E GetValue(long index1, long index2, long index3)
        {
            return ToClient((T)((System.Array)_array).GetValue(index1, index2, index3));
        }

        [DispId(38)]
        public int IndexOf(E value)
        {
            return System.Array.IndexOf(_array, FromClient(value));
        }

        [DispId(39)]
        public int IndexOf(E value, int startIndex)
        {
            return System.Array.IndexOf(_array, FromClient(value), startIndex);
        }

        [DispId(40)]
        public int IndexOf(E value, int startIndex, int count)
        {
            return System.Array.IndexOf(_array, FromClient(value), startIndex, count);
        }

        [DispId(41)]
        public void Initialize()
        {
            _array.Initialize();
        }

        [DispId(42)]
        public int LastIndexOf(E value)
        {
            return System.Array.LastIndexOf(_array, FromClient(value));
        }

        [DispId(43)]
        public int LastIndexOf(E value, int startIndex)
        {
            return System.Array.LastIndexOf(_array, FromClient(value), startIndex);
        }

        [DispId(44)]
        public int LastIndexOf(E value, int startIndex, int count)
        {
            return System.Array.LastIndexOf(_array, FromClient(value), startIndex, count);
        }

        [DispId(45)]
        public void Reverse()
        {
            System.Array.Reverse(_array);
        }

        [DispId(46)]
        public void Reverse(int index, int length)
        {
            System.Array.Reverse(_array, index, length);
        }

        [DispId(47)]
        public void SetValue(E value, int index)
        {
            _array[index] = FromClient(value);
        }

        [DispId(48)]
        public void SetValue(E value, long index)
        {
            _array[index] = FromClient(value);
        }

        [DispId(51)]
        public void SetValue(E value, int index1, int index2)
        {
            ((System.Array)_array).SetValue(FromClient(value), index1, index2);
        }

        [DispId(52)]
        public void SetValue(E value, long index1, long index2)
        {
            ((System.Array)_array).SetValue(FromClient(value), index1, index2);
        }

        [DispId(53)]
        public void SetValue(E value, int index1, int index2, int index3)
        {
            ((System.Array)_array).SetValue(FromClient(value), index1, index2, index3);
        }

        [DispId(54)]
        public void SetValue(E value, long index1, long index2, long index3)
        {
            ((System.Array)_array).SetValue(FromClient(value), index1, index2, index3);
        }

        [DispId(55)]
        public void Sort()
        {
            System.Array.Sort(_array);
        }

        /// <summary>Sorts the two given arrays by the keys; this array is not involved.</summary>
        [DispId(56)]
        public void Sort(Array keys, Array items)
        {
            System.Array.Sort(Array.ValueOf(keys), Array.ValueOf(items));
        }

        [DispId(59)]
        public void Sort(int index, int length)
        {
            System.Array.Sort(_array, index, length);
        }

        [DispId(60)]
        public void Sort(Array keys, Array items, int index, int length)
        {
            System.Array.Sort(Array.ValueOf(keys), Array.ValueOf(items), index, length);
        }

        [DispId(63)]
        public new Type GetType()
        {
            return new Type(_array == null ? typeof(T[]) : _array.GetType());
        }

        [DispId(64)]
        public object Unwrap()
        {
            return _array;
        }

        [DispId(65)]
        public IntPtr AsPointer()
        {
            return new IntPtr((object)_array);
        }

        [DispId(66)]
        public ClrObject AsClrObject()
        {
            return new ClrObject((object)_array);
        }

        [DispId(67)]
        public Array AsArray()
        {
            return new Array(_array);
        }

        [DispId(68)]
        public void Resize(int newSize)
        {
            System.Array.Resize(ref _array, newSize);
        }

        [DispId(69)]
        public Type GetWrappedType()
        {
            return new Type(base.GetType());
        }
    }
}
