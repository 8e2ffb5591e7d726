using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// The wrapper through which automation clients see a platform exception.
    /// </summary>
    [ComVisible(true)]
    public class Exception : IClrObject
    {
        internal System.Exception _Exception;

        public Exception(System.Exception exception)
        {
            _Exception = exception;
        }

        /// <summary>Creates a new platform exception with the message and wraps it.</summary>
        public Exception(string message)
        {
            _Exception = new System.Exception(message);
        }

        public Exception(string message, Exception innerException)
        {
            _Exception = new System.Exception(message, (System.Exception)innerException);
        }

        public static implicit operator Exception(System.Exception exception)
        {
            return exception == null ? null : new Exception(exception);
        }

        public static implicit operator System.Exception(Exception exception)
        {
            return exception == null ? null : exception._Exception;
        }

        public static explicit operator Exception(ClrObject clrObject)
        {
            if (clrObject == null)
                return null;
            return new Exception((System.Exception)ClrUtils.UnwrapObject(clrObject));
        }

        public static implicit operator ClrObject(Exception exception)
        {
            return exception == null ? null : ClrUtils.AsClrObject(exception._Exception);
        }

        [DispId(0)]
        public string Message
        {
            get { return _Exception.Message; }
        }

        [DispId(1)]
        public System.Collections.IDictionary Data
        {
            get { return _Exception.Data; }
        }

        [DispId(2)]
        public Exception InnerException
        {
            get { return _Exception.InnerException; }
        }

        [DispId(3)]
        public System.Reflection.MethodBase TargetSite
        {
            get { return _Exception.TargetSite; }
        }

        [DispId(4)]
        public string StackTrace
        {
            get { return _Exception.StackTrace; }
        }

        [DispId(5)]
        public string HelpLink
        {
            get { return _Exception.HelpLink; }
            set { _Exception.HelpLink = value; }
        }

        [DispId(6)]
        public string Source
        {
            get { return _Exception.Source; }
            set { _Exception.Source = value; }
        }

        [DispId(7)]
        public int HResult
        {
            get { return _Exception.HResult; }
        }

        [DispId(8)]
        public Exception GetBaseException()
        {
            return _Exception.GetBaseException();
        }

        [DispId(9)]
        public override string ToString()
        {
            return _Exception.ToString();
        }

        [DispId(10)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            _Exception.GetObjectData(info, context);
        }

        [DispId(11)]
        public override bool Equals(object obj)
        {
            return _Exception.Equals(ClrUtils.UnwrapObject(obj));
        }

        [DispId(12)]
        public bool Equals(ClrObject obj)
        {
            return _Exception.Equals(ClrUtils.UnwrapObject(obj));
        }

        [DispId(13)]
        public override int GetHashCode()
        {
            return _Exception.GetHashCode();
        }

        /// <summary>The held exception seen through its serialisation interface.</summary>
        [DispId(14)]
        public System.Runtime.Serialization.ISerializable AsISerializable()
        {
            return _Exception;
        }

        /// <summary>The held exception seen through its COM-visible exception interface.</summary>
        [DispId(15)]
        public System.Runtime.InteropServices._Exception AsIException()
        {
            return _Exception;
        }

        [DispId(16)]
        public new Type GetType()
        {
            return new Type(_Exception.GetType());
        }

        [DispId(17)]
        public Type GetWrappedType()
        {
            return new Type(base.GetType());
        }

        [DispId(18)]
        public object Unwrap()
        {
            return _Exception;
        }

        [DispId(19)]
        public IntPtr AsPointer()
        {
            return ClrUtils.AsPointer(_Exception);
        }

        [DispId(20)]
        public ClrObject AsClrObject()
        {
            return ClrUtils.AsClrObject(_Exception);
        }
    }
}
