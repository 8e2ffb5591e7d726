using System.Runtime.CompilerServices;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// Tells the native runtime library about each GC handle the bridge allocates and frees, so that the
    /// leak checks of its tests can compare live counts (relaxed native counters, always on).
    /// </summary>
    internal static class LiveCounts
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void GcHandleAllocated();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void GcHandleFreed();
    }
}
