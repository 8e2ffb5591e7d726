using System.Runtime.InteropServices;

namespace VURurOrodozi
{
    // The typed array members that take a comparer or an index list, and the interface views.
    public abstract partial class TypedArray<T, E>
    {
        [DispId(10)]
        public int BinarySearch(E value, Collections.IComparer comparer)
        {
            return System.Array.BinarySearch(_array, (object)FromClient(value), Collections.IComparer.ValueOf(comparer));
        }

        [DispId(12)]
        public int BinarySearch(int index, int length, E value, Collections.IComparer comparer)
        {
            return System.Array.BinarySearch(_array, index, length, (object)FromClient(value),
                                             Collections.IComparer.ValueOf(comparer));
        }

        /// <summary>A new enumerator of the array.</summary>
        [DispId(22)]
        public Collections.IEnumerator AsIEnumerator()
        {
            return new Collections.IEnumerator(_array.GetEnumerator());
        }

        [DispId(23)]
        public ICloneable AsICloneable()
        {
            return new ICloneable(_array);
        }

        [DispId(24)]
        public Collections.IList AsIList()
        {
            return new Collections.IList(_array);
        }

        [DispId(25)]
        public Collections.ICollection AsICollection()
        {
            return new Collections.ICollection(_array);
        }

        [DispId(32)]
        public E GetValue(Int32Array indices)
        {
            return ToClient((T)((System.Array)_array).GetValue((int[])indices));
        }

        [DispId(33)]
        public E GetValue(Int64Array indices)
        {
            return ToClient((T)((System.Array)_array).GetValue((long[])indices));
        }

        [DispId(49)]
        public void SetValue(E value, Int32Array indices)
        {
            ((System.Array)_array).SetValue(FromClient(value), (int[])indices);
        }

        [DispId(50)]
        public void SetValue(E value, Int64Array indices)
        {
            ((System.Array)_array).SetValue(FromClient(value), (long[])indices);
        }

        [DispId(57)]
        public void Sort(Collections.IComparer comparer)
        {
            System.Array.Sort(_array, Collections.IComparer.ValueOf(comparer));
        }

        /// <summary>Sorts the two given arrays by the keys; this array is not involved.</summary>
        [DispId(58)]
        public void Sort(Array keys, Array items, Collections.IComparer comparer)
        {
            System.Array.Sort(Array.ValueOf(keys), Array.ValueOf(items), Collections.IComparer.ValueOf(comparer));
        }

        [DispId(61)]
        public void Sort(int index, int length, Collections.IComparer comparer)
        {
            System.Array.Sort(_array, index, length, Collections.IComparer.ValueOf(comparer));
        }

        /// <summary>Sorts a range of the two given arrays by the keys; this array is not involved.</summary>
        [DispId(62)]
        public void Sort(Array keys, Array items, int index, int length, Collections.IComparer comparer)
        {
            System.Array.Sort(Array.ValueOf(keys), Array.ValueOf(items), index, length,
                              Collections.IComparer.ValueOf(comparer));
        }
    }
}
