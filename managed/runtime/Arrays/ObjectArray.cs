using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// A .NET <c>object[]</c> for automation clients and the argument list of every dynamic call. Its
    /// elements are normalised so that the array reaching a .NET member holds .NET objects, not wrappers.
    /// </summary>
    /// <remarks>
    /// The stored array is always exactly an <c>object[]</c>: an array of a narrower reference type (which
    /// the platform lets pass as <c>object[]</c>, and Mono even for arrays that are not zero-based) is
    /// copied into a fresh <c>object[]</c>, because storing a converted argument or a by-reference result
    /// into it would fail with a type mismatch.
    /// </remarks>
    [ComVisible(true)]
    public partial class ObjectArray : IClrObject
    {
        internal object[] _ObjectArray;

        public ObjectArray(object[] values, TypeArray types)
        {
            _ObjectArray = AsExactObjectArray(values);
            Normalise(types == null ? null : types.ToArray());
        }

        internal ObjectArray(object[] values, string typeNames)
        {
            _ObjectArray = AsExactObjectArray(values);
            TypeArray types = TypeResolver.TryGetTypesFromNames(typeNames);
            Normalise(types == null ? null : types.ToArray());
        }

        internal ObjectArray(object[] values, System.Type[] types)
        {
            _ObjectArray = AsExactObjectArray(values);
            Normalise(types);
        }

        public ObjectArray(System.Array array)
        {
            _ObjectArray = AsExactObjectArray(array);
            Normalise(null);
        }

        public ObjectArray(object[] values)
        {
            _ObjectArray = AsExactObjectArray(values);
            Normalise(null);
        }

        public ObjectArray(int length)
        {
            _ObjectArray = new object[length];
        }

        public ObjectArray(ClrObject clrObject)
        {
            if (clrObject == null)
                throw new System.ArgumentNullException("clrObject");
            var shared = clrObject.AsWrapObject() as ObjectArray;
            if (shared != null)
            {
                _ObjectArray = shared._ObjectArray;
            }
            else
            {
                object held = clrObject.Unwrap();
                if (held is System.Array)
                    _ObjectArray = AsExactObjectArray((System.Array)ClrUtils.UnWrapArray(held));
                else
                    _ObjectArray = new object[] { held };
            }
            Normalise(null);
        }

        ~ObjectArray()
        {
            _ObjectArray = null;
        }

        /// <summary>
        /// The array itself when it is exactly an <c>object[]</c>; a fresh copy of a one-dimensional array
        /// of another reference type; otherwise the platform's invalid-cast error.
        /// </summary>
        internal static object[] AsExactObjectArray(System.Array array)
        {
            if (array == null)
                return null;
            System.Type type = array.GetType();
            if (type == typeof(object[]))
                return (object[])array;
            System.Type element = type.GetElementType();
            if (array.Rank != 1 || element.IsValueType || element.IsPointer)
                throw new System.InvalidCastException(string.Format(
                    "Unable to cast object of type '{0}' to type '{1}'.", type, typeof(object[])));
            var copy = new object[array.Length];
            int lower = array.GetLowerBound(0);
            for (int i = 0; i < copy.Length; i++)
                copy[i] = array.GetValue(lower + i);
            return copy;
        }

        private void Normalise(System.Type[] types)
        {
            if (_ObjectArray == null)
                return;
            bool anyWrapper = false;
            foreach (object value in _ObjectArray)
            {
                if (value is IClrObject)
                {
                    anyWrapper = true;
                    break;
                }
            }
            if (anyWrapper)
                ClrUtils.AnalyseArray(_ObjectArray, types);
        }

        internal object[] ToArray()
        {
            return _ObjectArray;
        }

        internal int Count
        {
            get { return _ObjectArray == null ? 0 : _ObjectArray.Length; }
        }

        public static implicit operator ObjectArray(object[] values)
        {
            return values == null ? null : new ObjectArray(values);
        }

        public static implicit operator object[](ObjectArray array)
        {
            return array == null ? null : array._ObjectArray;
        }

        public static explicit operator ObjectArray(ClrObject clrObject)
        {
            return ReferenceEquals(clrObject, null) ? null : new ObjectArray(clrObject);
        }

        public static implicit operator ClrObject(ObjectArray array)
        {
            return array == null ? null : new ClrObject((object)array);
        }

        [DispId(0)]
        public bool IsFixedSize
        {
            get { return _ObjectArray.IsFixedSize; }
        }

        [DispId(1)]
        public bool IsReadOnly
        {
            get { return _ObjectArray.IsReadOnly; }
        }

        [DispId(2)]
        public bool IsSynchronized
        {
            get { return _ObjectArray.IsSynchronized; }
        }

        [DispId(3)]
        public int Length
        {
            get { return _ObjectArray.Length; }
        }

        [DispId(4)]
        public long LongLength
        {
            get { return _ObjectArray.LongLength; }
        }

        [DispId(5)]
        public int Rank
        {
            get { return _ObjectArray.Rank; }
        }

        [DispId(6)]
        public object SyncRoot
        {
            get { return _ObjectArray.SyncRoot; }
        }

        [DispId(7)]
        public ClrObject SyncRoot_
        {
            get { return ClrUtils.AsClrObject(_ObjectArray.SyncRoot); }
        }

        [DispId(8)]
        public object this[int index]
        {
            get { return GetValue(index); }
            set { SetValue(value, index); }
        }

        [DispId(9)]
        public ClrObject this[object index]
        {
            get { return GetValue_(IndexOf32(index)); }
            set { SetValue(value, IndexOf32(index)); }
        }

        private static int IndexOf32(object index)
        {
            return (int)ClrUtils.UnwrapObject(index);
        }

        [DispId(10)]
        public int BinarySearch(object value)
        {
            return System.Array.BinarySearch(_ObjectArray, ClrUtils.UnwrapObject(value));
        }

        [DispId(11)]
        public int BinarySearch(ClrObject value)
        {
            return BinarySearch((object)value);
        }

        [DispId(14)]
        public int BinarySearch(int index, int length, object value)
        {
            return System.Array.BinarySearch(_ObjectArray, index, length, ClrUtils.UnwrapObject(value));
        }

        [DispId(15)]
        public int BinarySearch(int index, int length, ClrObject value)
        {
            return BinarySearch(index, length, (object)value);
        }

        [DispId(18)]
        public void Clear(int index, int length)
        {
            System.Array.Clear(_ObjectArray, index, length);
        }

        /// <summary>A second wrapper sharing the same array.</summary>
        [DispId(19)]
        public object Clone()
        {
            return MemberwiseClone();
        }

        [DispId(20)]
        public void ConstrainedCopy(int sourceIndex, Array destinationArray, int destinationIndex, int length)
        {
            System.Array.ConstrainedCopy(_ObjectArray, sourceIndex, Array.ValueOf(destinationArray), destinationIndex, length);
        }

        [DispId(21)]
        public void Copy(Array destinationArray, int length)
        {
            System.Array.Copy(_ObjectArray, Array.ValueOf(destinationArray), length);
        }

        [DispId(22)]
        public void Copy(Array destinationArray, long length)
        {
            System.Array.Copy(_ObjectArray, Array.ValueOf(destinationArray), length);
        }

        [DispId(23)]
        public void Copy(int sourceIndex, Array destinationArray, int destinationIndex, int length)
        {
            System.Array.Copy(_ObjectArray, sourceIndex, Array.ValueOf(destinationArray), destinationIndex, length);
        }

        [DispId(24)]
        public void Copy(long sourceIndex, Array destinationArray, long destinationIndex, long length)
        {
            System.Array.Copy(_ObjectArray, sourceIndex, Array.ValueOf(destinationArray), destinationIndex, length);
        }

        [DispId(25)]
        public void CopyTo(Array array, int index)
        {
            _ObjectArray.CopyTo(Array.ValueOf(array), index);
        }

        [DispId(26)]
        public void CopyTo(Array array, long index)
        {
            _ObjectArray.CopyTo(Array.ValueOf(array), index);
        }

        [DispId(31)]
        public int GetLength(int dimension)
        {
            return _ObjectArray.GetLength(dimension);
        }

        [DispId(32)]
        public long GetLongLength(int dimension)
        {
            return _ObjectArray.GetLongLength(dimension);
        }

        [DispId(33)]
        public int GetLowerBound(int dimension)
        {
            return _ObjectArray.GetLowerBound(dimension);
        }

        [DispId(34)]
        public int GetUpperBound(int dimension)
        {
            return _ObjectArray.GetUpperBound(dimension);
        }

        [DispId(35)]
        public object GetValue(int index)
        {
            return _ObjectArray[index];
        }

        [DispId(36)]
        public ClrObject GetValue_(int index)
        {
            return ClrUtils.AsClrObject(_ObjectArray[index]);
        }

        [DispId(37)]
        public object GetValue(long index)
        {
            return _ObjectArray[index];
        }

        [DispId(38)]
        public ClrObject GetValue_(long index)
        {
            return ClrUtils.AsClrObject(_ObjectArray[index]);
        }

        [DispId(43)]
        public object GetValue(int index1, int index2)
        {
            return _ObjectArray.GetValue(index1, index2);
        }

        [DispId(44)]
        public ClrObject GetValue_(int index1, int index2)
        {
            return ClrUtils.AsClrObject(GetValue(index1, index2));
        }

        [DispId(45)]
        public object GetValue(long index1, long index2)
        {
            return _ObjectArray.GetValue(index1, index2);
        }

        [DispId(46)]
        public ClrObject GetValue_(long index1, long index2)
        {
            return ClrUtils.AsClrObject(GetValue(index1, index2));
        }

        [DispId(47)]
        public object GetValue(int index1, int index2, int index3)
        {
            return _ObjectArray.GetValue(index1, index2, index3);
        }

        [DispId(48)]
        public ClrObject GetValue_(int index1, int index2, int index3)
        {
            return ClrUtils.AsClrObject(GetValue(index1, index2, index3));
        }

        [DispId(49)]
        public object GetValue(long index1, long index2, long index3)
        {
            return _ObjectArray.GetValue(index1, index2, index3);
        }

        [DispId(50)]
        public ClrObject GetValue_(long index1, long index2, long index3)
        {
            return ClrUtils.AsClrObject(GetValue(index1, index2, index3));
        }

        [DispId(51)]
        public int IndexOf(object value)
        {
            return System.Array.IndexOf(_ObjectArray, ClrUtils.UnwrapObject(value));
        }

        [DispId(52)]
        public int IndexOf(ClrObject value)
        {
            return IndexOf((object)value);
        }

        [DispId(53)]
        public int IndexOf(object value, int startIndex)
        {
            return System.Array.IndexOf(_ObjectArray, ClrUtils.UnwrapObject(value), startIndex);
        }

        [DispId(54)]
        public int IndexOf(ClrObject value, int startIndex)
        {
            return IndexOf((object)value, startIndex);
        }

        [DispId(55)]
        public int IndexOf(object value, int startIndex, int count)
        {
            return System.Array.IndexOf(_ObjectArray, ClrUtils.UnwrapObject(value), startIndex, count);
        }

        [DispId(56)]
        public int IndexOf(ClrObject value, int startIndex, int count)
        {
            return IndexOf((object)value, startIndex, count);
        }

        [DispId(57)]
        public void Initialize()
        {
            _ObjectArray.Initialize();
        }

        [DispId(58)]
        public int LastIndexOf(object value)
        {
            return System.Array.LastIndexOf(_ObjectArray, ClrUtils.UnwrapObject(value));
        }

        [DispId(59)]
        public int LastIndexOf(ClrObject value)
        {
            return LastIndexOf((object)value);
        }

        [DispId(60)]
        public int LastIndexOf(object value, int startIndex)
        {
            return System.Array.LastIndexOf(_ObjectArray, ClrUtils.UnwrapObject(value), startIndex);
        }

        [DispId(61)]
        public int LastIndexOf(ClrObject value, int startIndex)
        {
            return LastIndexOf((object)value, startIndex);
        }

        [DispId(62)]
        public int LastIndexOf(object value, int startIndex, int count)
        {
            return System.Array.LastIndexOf(_ObjectArray, ClrUtils.UnwrapObject(value), startIndex, count);
        }

        [DispId(63)]
        public int LastIndexOf(ClrObject value, int startIndex, int count)
        {
            return LastIndexOf((object)value, startIndex, count);
        }

        /// <summary>The platform's resize for the element type, which must be System.Object.</summary>
        [DispId(64)]
        public void Resize(Type elementType, int newSize)
        {
            System.Type type = elementType;
            if (type != typeof(object))
                throw new System.ArgumentException(string.Format(
                    "Object of type '{0}' cannot be converted to type '{1}[]&'.", typeof(object[]), type));
            System.Array.Resize(ref _ObjectArray, newSize);
        }

        [DispId(65)]
        public void Reverse()
        {
            System.Array.Reverse(_ObjectArray);
        }

        [DispId(66)]
        public void Reverse(int index, int length)
        {
            System.Array.Reverse(_ObjectArray, index, length);
        }

        [DispId(67)]
        public void SetValue(object value, int index)
        {
            _ObjectArray[index] = ClrUtils.UnwrapObject(value);
        }

        [DispId(68)]
        public void SetValue(ClrObject value, int index)
        {
            SetValue((object)value, index);
        }

        [DispId(69)]
        public void SetValue(object value, long index)
        {
            _ObjectArray[index] = ClrUtils.UnwrapObject(value);
        }

        [DispId(70)]
        public void SetValue(ClrObject value, long index)
        {
            SetValue((object)value, index);
        }

        [DispId(75)]
        public void SetValue(object value, int index1, int index2)
        {
            _ObjectArray.SetValue(ClrUtils.UnwrapObject(value), index1, index2);
        }

        [DispId(76)]
        public void SetValue(ClrObject value, int index1, int index2)
        {
            SetValue((object)value, index1, index2);
        }

        [DispId(77)]
        public void SetValue(object value, long index1, long index2)
        {
            _ObjectArray.SetValue(ClrUtils.UnwrapObject(value), index1, index2);
        }

        [DispId(78)]
        public void SetValue(ClrObject value, long index1, long index2)
        {
            SetValue((object)value, index1, index2);
        }

        [DispId(79)]
        public void SetValue(object value, int index1, int index2, int index3)
        {
            _ObjectArray.SetValue(ClrUtils.UnwrapObject(value), index1, index2, index3);
        }

        [DispId(80)]
        public void SetValue(ClrObject value, int index1, int index2, int index3)
        {
            SetValue((object)value, index1, index2, index3);
        }

        [DispId(81)]
        public void SetValue(object value, long index1, long index2, long index3)
        {
            _ObjectArray.SetValue(ClrUtils.UnwrapObject(value), index1, index2, index3);
        }

        [DispId(82)]
        public void SetValue(ClrObject value, long index1, long index2, long index3)
        {
            SetValue((object)value, index1, index2, index3);
        }

        [DispId(83)]
        public void Sort()
        {
            System.Array.Sort(_ObjectArray);
        }

        /// <summary>Sorts the two given arrays by the keys; this array is not involved.</summary>
        [DispId(84)]
        public void Sort(Array keys, Array items)
        {
            System.Array.Sort(Array.ValueOf(keys), Array.ValueOf(items));
        }

        [DispId(87)]
        public void Sort(int index, int length)
        {
            System.Array.Sort(_ObjectArray, index, length);
        }

        [DispId(88)]
        public void Sort(Array keys, Array items, int index, int length)
        {
            System.Array.Sort(Array.ValueOf(keys), Array.ValueOf(items), index, length);
        }

        [DispId(91)]
        public object Unwrap()
        {
            return _ObjectArray;
        }

        [DispId(92)]
        public ObjectArray UnwrapArray()
        {
            return new ObjectArray(_ObjectArray);
        }

        [DispId(93)]
        public IntPtr AsPointer()
        {
            return new IntPtr((object)_ObjectArray);
        }

        [DispId(94)]
        public ClrObject AsClrObject()
        {
            return new ClrObject((object)_ObjectArray);
        }

        [DispId(95)]
        public Array AsArray()
        {
            return new Array(_ObjectArray);
        }

        [DispId(96)]
        public new Type GetType()
        {
            return new Type(typeof(object[]));
        }

        [DispId(97)]
        public Type GetWrappedType()
        {
            return new Type(typeof(ObjectArray));
        }
    }
}
