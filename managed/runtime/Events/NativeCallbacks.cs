using System.Runtime.CompilerServices;

namespace VURurOrodozi
{
    /// <summary>
    /// The one way managed code reaches a native callback function: internal calls into the native
    /// runtime library's trampolines, which take the function pointer and pointer-sized (or vector
    /// register) arguments only. Objects travel as our own IDispatch pointers that the caller keeps
    /// ownership of; the trampoline runs the function GC-safe and stops a C++ exception it throws.
    /// </summary>
    internal static unsafe class NativeCallbacks
    {
        private const int Returned = 0;

        internal const int IntegerRegisters = 6;
        internal const int VectorRegisters = 8;
        internal const int StackSlots = 16;

        internal const string sNativeException = "The native callback function raised an exception of its own.";

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int CallProxy(System.IntPtr function, System.IntPtr sender, System.IntPtr e);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int CallProxyReturning(System.IntPtr function, System.IntPtr sender, System.IntPtr e,
                                                     System.IntPtr* returnSlot);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int CallDirect(System.IntPtr function, long* integers, double* vectors, long* stack,
                                             int stackCount, long* result);

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern int CallDirectVector(System.IntPtr function, long* integers, double* vectors,
                                                   long* stack, int stackCount, double* result);

        /// <summary>Up to four integer-class arguments; the integer-class result (rax), the status in <paramref name="status"/>.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern long CallDirectSmall(System.IntPtr function, long a0, long a1, long a2, long a3,
                                                    int* status);

        private static void Check(int status)
        {
            if (status != Returned)
                ThrowNativeException();
        }

        /// <summary>The error for a native function that raised an exception of its own.</summary>
        internal static void ThrowNativeException()
        {
            throw new System.Runtime.InteropServices.SEHException(sNativeException);
        }

        /// <summary>Calls function(sender, e); both pointers stay the caller's.</summary>
        internal static void Proxy(System.IntPtr function, System.IntPtr sender, System.IntPtr e)
        {
            Check(CallProxy(function, sender, e));
        }

        /// <summary>Calls function(sender, e, &amp;slot) and returns what it stored (owned by the caller from then on).</summary>
        internal static System.IntPtr ProxyReturning(System.IntPtr function, System.IntPtr sender, System.IntPtr e)
        {
            System.IntPtr slot = System.IntPtr.Zero;
            Check(CallProxyReturning(function, sender, e, &slot));
            return slot;
        }

        /// <summary>Up to four integer-class arguments; the integer-class result (rax).</summary>
        internal static long Small(System.IntPtr function, long a0, long a1, long a2, long a3)
        {
            int status;
            long result = CallDirectSmall(function, a0, a1, a2, a3, &status);
            Check(status);
            return result;
        }

        /// <summary>Any argument lists the direct route carries, already sorted into register classes.</summary>
        internal static long Wide(System.IntPtr function, long[] integers, double[] vectors, long[] stack, int stackCount)
        {
            long result = 0;
            fixed (long* i = integers)
            fixed (double* d = vectors)
            fixed (long* s = stack)
                Check(CallDirect(function, i, d, s, stackCount, &result));
            return result;
        }

        /// <summary><see cref="Wide"/> for a function whose result comes in a vector register.</summary>
        internal static double WideVector(System.IntPtr function, long[] integers, double[] vectors, long[] stack,
                                          int stackCount)
        {
            double result = 0;
            fixed (long* i = integers)
            fixed (double* d = vectors)
            fixed (long* s = stack)
                Check(CallDirectVector(function, i, d, s, stackCount, &result));
            return result;
        }
    }
}
