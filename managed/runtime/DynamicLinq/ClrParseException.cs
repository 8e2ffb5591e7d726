using System.Globalization;
using System.Runtime.InteropServices;
using VURurOrodozi.Common;
using VURurOrodozi.DynamicLinq.Parser;

namespace VURurOrodozi
{
    /// <summary>
    /// A parse error of a query expression for automation clients: the platform exception with the
    /// parser's message, and the index in the text where the error was found.
    /// </summary>
    [ComVisible(true)]
    public class ClrParseException : IClrObject
    {
        private readonly System.Exception _exception;
        private readonly int _position;

        public ClrParseException(string message, int position)
        {
            _exception = new ParseError(message, position);
            _position = position;
        }

        internal ClrParseException(System.Exception exception, int position)
        {
            _exception = exception;
            _position = position;
        }

        /// <summary>The wrapper of a parse error the parser raised, or null for any other exception.</summary>
        internal static ClrParseException FromException(System.Exception exception)
        {
            var error = exception as ParseError;
            return error == null ? null : new ClrParseException(error, error.Position);
        }

        public int Position
        {
            get { return _position; }
        }

        [DispId(0)]
        public string Message
        {
            get { return _exception.Message; }
        }

        [DispId(1)]
        public System.Collections.IDictionary Data
        {
            get { return _exception.Data; }
        }

        [DispId(2)]
        public Exception InnerException
        {
            get { return _exception.InnerException; }
        }

        [DispId(3)]
        public System.Reflection.MethodBase TargetSite
        {
            get { return _exception.TargetSite; }
        }

        [DispId(4)]
        public string StackTrace
        {
            get { return _exception.StackTrace; }
        }

        [DispId(5)]
        public string HelpLink
        {
            get { return _exception.HelpLink; }
            set { _exception.HelpLink = value; }
        }

        [DispId(6)]
        public string Source
        {
            get { return _exception.Source; }
            set { _exception.Source = value; }
        }

        [DispId(7)]
        public int HResult
        {
            get { return _exception.HResult; }
        }

        [DispId(8)]
        public Exception GetBaseException()
        {
            return _exception.GetBaseException();
        }

        /// <summary>"message (at index position)".</summary>
        [DispId(9)]
        public override string ToString()
        {
            return string.Format(CultureInfo.CurrentCulture, ParserMessages.ParseExceptionFormat, Message, _position);
        }

        [DispId(10)]
        public void GetObjectData(System.Runtime.Serialization.SerializationInfo info,
                                  System.Runtime.Serialization.StreamingContext context)
        {
            _exception.GetObjectData(info, context);
        }

        [DispId(11)]
        public new Type GetType()
        {
            return new Type(_exception.GetType());
        }

        [DispId(12)]
        public override bool Equals(object obj)
        {
            return _exception.Equals(ClrUtils.UnwrapObject(obj));
        }

        [DispId(13)]
        public override int GetHashCode()
        {
            return _exception.GetHashCode();
        }

        [DispId(14)]
        public object Unwrap()
        {
            return _exception;
        }

        [DispId(15)]
        public IntPtr AsPointer()
        {
            return ClrUtils.AsPointer(_exception);
        }

        [DispId(16)]
        public ClrObject AsClrObject()
        {
            return ClrUtils.AsClrObject(_exception);
        }
    }
}
