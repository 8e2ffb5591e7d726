using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>Wrapper of a platform <see cref="System.EventArgs"/>.</summary>
    [ComVisible(true)]
    public class EventArgs : IClrObject
    {
        private readonly ClrObject _instance;

        /// <summary>Wraps a new empty <see cref="System.EventArgs"/>.</summary>
        public EventArgs()
            : this(new System.EventArgs())
        {
        }

        public EventArgs(System.EventArgs eventArgs)
        {
            if (eventArgs == null)
                throw new System.ArgumentNullException("eventArgs");
            _instance = new ClrObject(eventArgs);
        }

        /// <summary>The wrapper of a platform value; null stays null.</summary>
        internal static EventArgs Of(System.EventArgs eventArgs)
        {
            return eventArgs == null ? null : new EventArgs(eventArgs);
        }

        public static implicit operator System.EventArgs(EventArgs wrapper)
        {
            return wrapper == null ? null : (System.EventArgs)wrapper._instance.Unwrap();
        }

        [DispId(0)]
        public override string ToString()
        {
            return _instance.Unwrap().ToString();
        }

        [DispId(1)]
        public override bool Equals(object obj)
        {
            return _instance.Unwrap().Equals(ClrUtils.UnwrapObject(obj));
        }

        [DispId(2)]
        public bool Equals(ClrObject obj)
        {
            return Equals((object)obj);
        }

        [DispId(3)]
        public override int GetHashCode()
        {
            return _instance.Unwrap().GetHashCode();
        }

        [DispId(4)]
        public new Type GetType()
        {
            return _instance.GetType();
        }

        [DispId(5)]
        public Type GetWrappedType()
        {
            return new Type(typeof(EventArgs));
        }

        [DispId(6)]
        public object Unwrap()
        {
            return _instance.Unwrap();
        }

        [DispId(7)]
        public IntPtr AsPointer()
        {
            return _instance.AsPointer();
        }

        [DispId(8)]
        public ClrObject AsClrObject()
        {
            return _instance;
        }
    }
}
