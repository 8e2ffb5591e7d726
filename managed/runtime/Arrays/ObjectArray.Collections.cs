using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // The ObjectArray members that take a comparer or an index list, and the interface views.
    public partial class ObjectArray
    {
        [DispId(12)]
        public int BinarySearch(object value, Collections.IComparer comparer)
        {
            return System.Array.BinarySearch(_ObjectArray, ClrUtils.UnwrapObject(value), Collections.IComparer.ValueOf(comparer));
        }

        [DispId(13)]
        public int BinarySearch(ClrObject value, Collections.IComparer comparer)
        {
            return BinarySearch((object)value, comparer);
        }

        [DispId(16)]
        public int BinarySearch(int index, int length, object value, Collections.IComparer comparer)
        {
            return System.Array.BinarySearch(_ObjectArray, index, length, ClrUtils.UnwrapObject(value),
                                             Collections.IComparer.ValueOf(comparer));
        }

        [DispId(17)]
        public int BinarySearch(int index, int length, ClrObject value, Collections.IComparer comparer)
        {
            return BinarySearch(index, length, (object)value, comparer);
        }

        /// <summary>A new enumerator of the array.</summary>
        [DispId(27)]
        public Collections.IEnumerator AsIEnumerator()
        {
            return new Collections.IEnumerator(_ObjectArray.GetEnumerator());
        }

        [DispId(28)]
        public ICloneable AsICloneable()
        {
            return new ICloneable(_ObjectArray);
        }

        [DispId(29)]
        public Collections.IList AsIList()
        {
            return new Collections.IList(_ObjectArray);
        }

        [DispId(30)]
        public Collections.ICollection AsICollection()
        {
            return new Collections.ICollection(_ObjectArray);
        }

        [DispId(39)]
        public object GetValue(Int32Array indices)
        {
            return _ObjectArray.GetValue((int[])indices);
        }

        [DispId(40)]
        public ClrObject GetValue_(Int32Array indices)
        {
            return ClrUtils.AsClrObject(GetValue(indices));
        }

        [DispId(41)]
        public object GetValue(Int64Array indices)
        {
            return _ObjectArray.GetValue((long[])indices);
        }

        [DispId(42)]
        public ClrObject GetValue_(Int64Array indices)
        {
            return ClrUtils.AsClrObject(GetValue(indices));
        }

        [DispId(71)]
        public void SetValue(object value, Int32Array indices)
        {
            _ObjectArray.SetValue(ClrUtils.UnwrapObject(value), (int[])indices);
        }

        [DispId(72)]
        public void SetValue(ClrObject value, Int32Array indices)
        {
            SetValue((object)value, indices);
        }

        [DispId(73)]
        public void SetValue(object value, Int64Array indices)
        {
            _ObjectArray.SetValue(ClrUtils.UnwrapObject(value), (long[])indices);
        }

        [DispId(74)]
        public void SetValue(ClrObject value, Int64Array indices)
        {
            SetValue((object)value, indices);
        }

        [DispId(85)]
        public void Sort(Collections.IComparer comparer)
        {
            System.Array.Sort(_ObjectArray, Collections.IComparer.ValueOf(comparer));
        }

        /// <summary>Sorts the two given arrays by the keys; this array is not involved.</summary>
        [DispId(86)]
        public void Sort(Array keys, Array items, Collections.IComparer comparer)
        {
            System.Array.Sort(Array.ValueOf(keys), Array.ValueOf(items), Collections.IComparer.ValueOf(comparer));
        }

        [DispId(89)]
        public void Sort(int index, int length, Collections.IComparer comparer)
        {
            System.Array.Sort(_ObjectArray, index, length, Collections.IComparer.ValueOf(comparer));
        }

        /// <summary>Sorts a range of the two given arrays by the keys; this array is not involved.</summary>
        [DispId(90)]
        public void Sort(Array keys, Array items, int index, int length, Collections.IComparer comparer)
        {
            System.Array.Sort(Array.ValueOf(keys), Array.ValueOf(items), index, length,
                              Collections.IComparer.ValueOf(comparer));
        }
    }
}
