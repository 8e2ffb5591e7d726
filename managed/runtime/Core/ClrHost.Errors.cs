using System.Globalization;
using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // The error model: the unwrapping rule offered to callers, the last-exception records and the
    // message export.
    public partial class ClrHost
    {
        /// <summary>The exception after the unwrapping rule, as a wrapper; raises nothing.</summary>
        [DispId(45)]
        public Exception GetException(Exception exception)
        {
            return ExceptionHelper.Unwrap((System.Exception)exception);
        }

        /// <summary>Raises the exception after the unwrapping rule.</summary>
        [DispId(46)]
        public void ThrowException(Exception exception)
        {
            if (exception == null)
                throw new System.ArgumentNullException("exception");
            throw ExceptionHelper.Rethrow(exception._Exception);
        }

        /// <summary>A new platform exception with the message, as a wrapper; it is not raised.</summary>
        [DispId(50)]
        public Exception CreateException(string message)
        {
            return new System.Exception(message);
        }

        /// <summary>
        /// The last exception this host's first-chance hook saw, or null: its exception wrapper, or the
        /// wrapper of the layer that raised it where that layer has one (a query parse error comes as
        /// ClrParseException, with its position).
        /// </summary>
        [DispId(74)]
        public object GetLastClrError()
        {
            return ExceptionHelper.Present(m_lastClrException);
        }

        /// <summary>Clears this host's record and the record shared by all hosts.</summary>
        [DispId(80)]
        public void ClearLastClrException()
        {
            m_lastClrException = null;
            m_staticlastClrException = null;
        }

        /// <summary>Reads each element of the array in order; has no other effect.</summary>
        [DispId(81)]
        public void DescribeExceptions(ExceptionArray exceptions)
        {
            if (exceptions == null)
                return;
            int length = exceptions.Length;
            for (int i = 0; i < length; i++)
            {
                Exception element = exceptions[i];
                System.GC.KeepAlive(element);
            }
        }

        /// <summary>
        /// The text for a failure code returned by GetClrHostEntryPoint. True when the platform knows an
        /// exception for the code; otherwise false, with the message of the last exception recorded in the
        /// process, if any.
        /// </summary>
        internal static bool GetClrLastErrorMessage(int hresult, out string errorMessage)
        {
            errorMessage = string.Empty;
            try
            {
                System.Exception forCode = ExceptionHelper.ExceptionForHResult(hresult);
                if (forCode != null)
                {
                    // The runtime leaves the text of codes it has no message for empty; name the code then.
                    errorMessage = string.IsNullOrWhiteSpace(forCode.Message)
                                       ? string.Format(CultureInfo.InvariantCulture, "Exception from HRESULT: 0x{0:X8}", hresult)
                                       : forCode.Message;
                    return true;
                }
            }
            catch (System.Exception)
            {
                // Falls through to the recorded exception, as when the platform knows no exception.
            }
            Exception recorded = m_staticlastClrException;
            if (recorded != null)
                errorMessage = recorded._Exception.Message ?? string.Empty;
            return false;
        }

        /// <summary>
        /// The process's one first-chance hook, called by the runtime bridge for every thrown exception,
        /// caught or not. Never raises.
        /// </summary>
        internal static void OnFirstChanceException(System.Exception exception)
        {
            try
            {
                ExceptionHelper.RecordFirstChance(exception);
            }
            catch (System.Exception)
            {
                // A failure to record must not change the fate of the exception being thrown.
            }
        }

        internal void SetLastException(Exception wrapper)
        {
            m_lastClrException = wrapper;
        }

        internal static void SetStaticLastException(Exception wrapper)
        {
            m_staticlastClrException = wrapper;
        }
    }
}
