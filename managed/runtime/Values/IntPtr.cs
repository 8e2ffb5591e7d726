using System.Collections.Generic;
using System.Globalization;
using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// The library's pointer value. It also stands for any .NET object as an opaque handle: made from an
    /// object that is not a number, it holds a collector handle for that object and the handle's value is
    /// what the native side sees.
    /// </summary>
    /// <remarks>
    /// A wrapper owns the collector handle it allocated and frees it when it is finalized, so handing out
    /// handles never leaks them; the handle value stays valid while the native side holds the wrapper.
    /// Handle values are only ever turned back into objects through <see cref="ResolveHandle"/>, which
    /// accepts the values of live handles this class allocated and refuses every other value (turning an
    /// arbitrary value into a handle would read random memory).
    /// </remarks>
    [ComVisible(true)]
    public class IntPtr : IClrObject
    {
        // Live handles allocated by wrappers, by value. Entries leave when their wrapper is finalized.
        // Guarded by itself; a handle is freed only under the lock, so a value found here is live.
        private static readonly Dictionary<long, GCHandle> s_ownedHandles = new Dictionary<long, GCHandle>();

        internal System.IntPtr _IntPtr;
        internal object _IntPtrObject;
        private GCHandle _ownedHandle;

        // A copy of a handle wrapper keeps the owner alive, so the handle it carries stays valid.
        private IntPtr _handleOwner;

        public IntPtr(object value)
        {
            _IntPtrObject = value;
            if (value is System.IntPtr)
            {
                _IntPtr = (System.IntPtr)value;
            }
            else if (value is int)
            {
                _IntPtr = new System.IntPtr((int)value);
            }
            else if (value is long)
            {
                _IntPtr = FromInt64((long)value);
            }
            else if (value != null)
            {
                _ownedHandle = GCHandle.Alloc(value, GCHandleType.Normal);
                _IntPtr = GCHandle.ToIntPtr(_ownedHandle);
                lock (s_ownedHandles)
                    s_ownedHandles[_IntPtr.ToInt64()] = _ownedHandle;
            }
        }

        public IntPtr(ClrObject clrObject)
            : this(clrObject == null ? null : clrObject.Unwrap())
        {
        }

        public IntPtr(System.IntPtr value)
        {
            _IntPtr = value;
        }

        public IntPtr(int value)
        {
            _IntPtr = new System.IntPtr(value);
        }

        public IntPtr(long value)
        {
            _IntPtr = FromInt64(value);
        }

        public unsafe IntPtr(void* value)
        {
            _IntPtr = new System.IntPtr(value);
        }

        ~IntPtr()
        {
            if (_ownedHandle.IsAllocated)
            {
                lock (s_ownedHandles)
                {
                    s_ownedHandles.Remove(_IntPtr.ToInt64());
                    _ownedHandle.Free();
                }
            }
        }

        /// <summary>A 64-bit value as a native pointer; a value that does not fit is an overflow, never cut.</summary>
        private static System.IntPtr FromInt64(long value)
        {
            if (System.IntPtr.Size == 4 && (value < int.MinValue || value > int.MaxValue))
                throw new System.OverflowException("Arithmetic operation resulted in an overflow.");
            return new System.IntPtr(value);
        }

        /// <summary>
        /// The object behind a live handle value made by this class. Any other value gives false and is
        /// never turned into a handle (that would read arbitrary memory).
        /// </summary>
        internal static bool TryResolveHandle(long value, out object target)
        {
            lock (s_ownedHandles)
            {
                GCHandle handle;
                if (value != 0 && s_ownedHandles.TryGetValue(value, out handle))
                {
                    target = handle.Target;
                    return true;
                }
            }
            target = null;
            return false;
        }

        /// <summary>The object behind a handle value made by this class; any other value raises "Invalid Object Handle: {0}".</summary>
        internal static object ResolveHandle(long value)
        {
            object target;
            if (!TryResolveHandle(value, out target))
                throw new System.ArgumentException(string.Format(ClrRes.sInvalidObjectHandle, value));
            return target;
        }

        internal System.IntPtr ToIntPtr()
        {
            return _IntPtr;
        }

        internal static System.IntPtr ValueOf(IntPtr pointer)
        {
            return pointer == null ? System.IntPtr.Zero : pointer._IntPtr;
        }

        [DispId(0)]
        public static unsafe explicit operator void*(IntPtr pointer)
        {
            return ValueOf(pointer).ToPointer();
        }

        [DispId(1)]
        public static unsafe explicit operator IntPtr(void* pointer)
        {
            return pointer == null ? null : new IntPtr(pointer);
        }

        public static implicit operator IntPtr(System.IntPtr value)
        {
            return new IntPtr(value);
        }

        public static implicit operator System.IntPtr(IntPtr pointer)
        {
            return ValueOf(pointer);
        }

        public static implicit operator IntPtr(ClrObject clrObject)
        {
            return clrObject == null ? null : new IntPtr(clrObject.Unwrap());
        }

        public static implicit operator ClrObject(IntPtr pointer)
        {
            return pointer == null ? null : new ClrObject((object)pointer._IntPtr);
        }

        public static IntPtr operator +(IntPtr pointer, int offset)
        {
            return new IntPtr(ValueOf(pointer) + offset);
        }

        public static IntPtr operator -(IntPtr pointer, int offset)
        {
            return new IntPtr(ValueOf(pointer) - offset);
        }

        public static bool operator ==(IntPtr left, IntPtr right)
        {
            if (ReferenceEquals(left, right))
                return true;
            if (ReferenceEquals(left, null) || ReferenceEquals(right, null))
                return false;
            return left._IntPtr == right._IntPtr;
        }

        public static bool operator !=(IntPtr left, IntPtr right)
        {
            return !(left == right);
        }

        public static explicit operator int(IntPtr pointer)
        {
            return ValueOf(pointer).ToInt32();
        }

        public static explicit operator long(IntPtr pointer)
        {
            return ValueOf(pointer).ToInt64();
        }

        public static explicit operator IntPtr(int value)
        {
            return new IntPtr(value);
        }

        public static explicit operator IntPtr(long value)
        {
            return new IntPtr(value);
        }

        [DispId(2)]
        public override bool Equals(object obj)
        {
            object other = ClrUtils.UnwrapObject(obj);
            return other is System.IntPtr && (System.IntPtr)other == _IntPtr;
        }

        [DispId(3)]
        public override int GetHashCode()
        {
            return _IntPtr.GetHashCode();
        }

        [DispId(4)]
        public int ToInt32()
        {
            return _IntPtr.ToInt32();
        }

        [DispId(5)]
        public long ToInt64()
        {
            return _IntPtr.ToInt64();
        }

        [DispId(6)]
        public IntPtr ToPointer()
        {
            return _IntPtr == System.IntPtr.Zero ? null : Copy();
        }

        [DispId(7)]
        public override string ToString()
        {
            return _IntPtr.ToString();
        }

        [DispId(8)]
        public string ToString(string format)
        {
            return _IntPtr.ToInt64().ToString(format, CultureInfo.CurrentCulture);
        }

        [DispId(9)]
        public new Type GetType()
        {
            return new Type(typeof(System.IntPtr));
        }

        [DispId(10)]
        public object Unwrap()
        {
            return _IntPtr;
        }

        [DispId(11)]
        public IntPtr AsPointer()
        {
            return Copy();
        }

        private IntPtr Copy()
        {
            var copy = new IntPtr(_IntPtr);
            copy._handleOwner = _ownedHandle.IsAllocated ? this : _handleOwner;
            return copy;
        }

        [DispId(12)]
        public ClrObject AsClrObject()
        {
            return new ClrObject((object)_IntPtr);
        }

        [DispId(13)]
        public Type GetWrappedType()
        {
            return new Type(typeof(IntPtr));
        }

        [DispId(14)]
        public object GetObject()
        {
            return _IntPtrObject;
        }

        [DispId(15)]
        public ClrObject GetObject_()
        {
            return ClrUtils.AsClrObject(_IntPtrObject);
        }
    }
}
