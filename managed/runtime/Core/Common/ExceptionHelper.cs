using System.Reflection;

namespace VURurOrodozi.Common
{
    /// <summary>
    /// The unwrapping rule: reflection wraps every exception raised inside an invoked member in a
    /// <see cref="TargetInvocationException"/>; callers are to see the member's own error instead.
    /// </summary>
    internal static partial class ExceptionHelper
    {
        /// <summary>Returns the exception to raise in place of <paramref name="ex"/>; never raises.</summary>
        internal static System.Exception Unwrap(System.Exception ex)
        {
            return Interop.InvocationExceptions.Unwrap(ex);
        }

        /// <summary>
        /// Raises <paramref name="ex"/> after the unwrapping rule, keeping the original stack trace of the
        /// exception that is raised.
        /// </summary>
        internal static System.Exception Rethrow(System.Exception ex)
        {
            System.Exception unwrapped = Unwrap(ex);
            System.Runtime.ExceptionServices.ExceptionDispatchInfo.Capture(unwrapped).Throw();
            return unwrapped; // not reached; lets callers write "throw ExceptionHelper.Rethrow(e);"
        }

        /// <summary>The error of a member whose work is done by a part of the library not built yet.</summary>
        internal static System.NotSupportedException NotAvailable(string memberName)
        {
            return new System.NotSupportedException(string.Format(ClrRes.sNotAvailableYet, memberName));
        }
    }
}
