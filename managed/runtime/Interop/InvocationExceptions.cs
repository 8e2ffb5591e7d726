namespace VURurOrodozi.Interop
{
    /// <summary>
    /// The one unwrapping rule for exceptions raised inside an invoked member: reflection wraps them in a
    /// <see cref="System.Reflection.TargetInvocationException"/>; callers are to see the member's own
    /// error instead. Used by the dispatcher's error reports and by the library's rethrows alike.
    /// </summary>
    internal static class InvocationExceptions
    {
        /// <summary>
        /// The exception to show in place of <paramref name="e"/>: what an invocation wrapper wraps (the
        /// innermost one that is not itself a wrapper), else <paramref name="e"/>; never raises.
        /// </summary>
        public static System.Exception Unwrap(System.Exception e)
        {
            if (!(e is System.Reflection.TargetInvocationException))
            {
                return e;
            }
            System.Exception inner = e.InnerException;
            if (inner != null && !(inner is System.Reflection.TargetInvocationException))
            {
                return inner;
            }
            System.Exception innermost = e.GetBaseException();
            if (innermost != null && !(innermost is System.Reflection.TargetInvocationException))
            {
                return innermost;
            }
            return e;
        }
    }
}
