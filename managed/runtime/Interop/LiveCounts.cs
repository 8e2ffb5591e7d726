using System.Runtime.CompilerServices;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// Tells the native runtime library about each strong reference the bridge takes and drops on a managed
    /// object (a wrapper registry slot, or a GC handle), so that the leak checks of its tests can compare
    /// live counts (relaxed native counters, always on).
    /// </summary>
    internal static class LiveCounts
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void GcHandleAllocated();

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void GcHandleFreed();
    }
}
