using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// The garbage collector's static members as instance members, for automation clients.
    /// </summary>
    [ComVisible(true)]
    public class GC
    {
        [DispId(0)]
        public int MaxGeneration
        {
            get { return System.GC.MaxGeneration; }
        }

        [DispId(1)]
        public void AddMemoryPressure(long bytesAllocated)
        {
            System.GC.AddMemoryPressure(bytesAllocated);
        }

        [DispId(2)]
        public void RemoveMemoryPressure(long bytesAllocated)
        {
            System.GC.RemoveMemoryPressure(bytesAllocated);
        }

        [DispId(3)]
        public int GetGeneration(object obj)
        {
            return System.GC.GetGeneration(ClrUtils.UnwrapObject(obj));
        }

        [DispId(4)]
        public int GetGeneration(ClrObject obj)
        {
            return System.GC.GetGeneration(ClrUtils.UnwrapObject(obj));
        }

        [DispId(5)]
        public void Collect(int generation)
        {
            System.GC.Collect(generation);
        }

        [DispId(6)]
        public void Collect()
        {
            System.GC.Collect();
        }

        [DispId(7)]
        public void Collect(int generation, System.GCCollectionMode mode)
        {
            System.GC.Collect(generation, mode);
        }

        [DispId(8)]
        public void Collect(int generation, System.GCCollectionMode mode, bool blocking)
        {
            System.GC.Collect(generation, mode, blocking);
        }

        [DispId(9)]
        public void Collect(int generation, System.GCCollectionMode mode, bool blocking, bool compacting)
        {
            System.GC.Collect(generation, mode, blocking, compacting);
        }

        [DispId(10)]
        public int CollectionCount(int generation)
        {
            return System.GC.CollectionCount(generation);
        }

        [DispId(11)]
        public void KeepAlive(object obj)
        {
            System.GC.KeepAlive(ClrUtils.UnwrapObject(obj));
        }

        [DispId(12)]
        public void KeepAlive(ClrObject obj)
        {
            System.GC.KeepAlive(ClrUtils.UnwrapObject(obj));
        }

        [DispId(13)]
        public int GetGeneration(System.WeakReference wo)
        {
            return System.GC.GetGeneration(wo);
        }

        [DispId(14)]
        public void WaitForPendingFinalizers()
        {
            System.GC.WaitForPendingFinalizers();
        }

        [DispId(15)]
        public void SuppressFinalize(object obj)
        {
            System.GC.SuppressFinalize(ClrUtils.UnwrapObject(obj));
        }

        [DispId(16)]
        public void SuppressFinalize(ClrObject obj)
        {
            System.GC.SuppressFinalize(ClrUtils.UnwrapObject(obj));
        }

        [DispId(17)]
        public void ReRegisterForFinalize(object obj)
        {
            System.GC.ReRegisterForFinalize(ClrUtils.UnwrapObject(obj));
        }

        [DispId(18)]
        public void ReRegisterForFinalize(ClrObject obj)
        {
            System.GC.ReRegisterForFinalize(ClrUtils.UnwrapObject(obj));
        }

        [DispId(19)]
        public long GetTotalMemory(bool forceFullCollection)
        {
            return System.GC.GetTotalMemory(forceFullCollection);
        }

        [DispId(20)]
        public void RegisterForFullGCNotification(int maxGenerationThreshold, int largeObjectHeapThreshold)
        {
            System.GC.RegisterForFullGCNotification(maxGenerationThreshold, largeObjectHeapThreshold);
        }

        [DispId(21)]
        public void CancelFullGCNotification()
        {
            System.GC.CancelFullGCNotification();
        }

        [DispId(22)]
        public System.GCNotificationStatus WaitForFullGCApproach()
        {
            return System.GC.WaitForFullGCApproach();
        }

        [DispId(23)]
        public System.GCNotificationStatus WaitForFullGCApproach(int millisecondsTimeout)
        {
            return System.GC.WaitForFullGCApproach(millisecondsTimeout);
        }

        [DispId(24)]
        public System.GCNotificationStatus WaitForFullGCComplete()
        {
            return System.GC.WaitForFullGCComplete();
        }

        [DispId(25)]
        public System.GCNotificationStatus WaitForFullGCComplete(int millisecondsTimeout)
        {
            return System.GC.WaitForFullGCComplete(millisecondsTimeout);
        }

        [DispId(26)]
        public bool TryStartNoGCRegion(long totalSize)
        {
            return System.GC.TryStartNoGCRegion(totalSize);
        }

        [DispId(27)]
        public bool TryStartNoGCRegion(long totalSize, long lohSize)
        {
            return System.GC.TryStartNoGCRegion(totalSize, lohSize);
        }

        [DispId(28)]
        public bool TryStartNoGCRegion(long totalSize, bool disallowFullBlockingGC)
        {
            return System.GC.TryStartNoGCRegion(totalSize, disallowFullBlockingGC);
        }

        [DispId(29)]
        public bool TryStartNoGCRegion(long totalSize, long lohSize, bool disallowFullBlockingGC)
        {
            return System.GC.TryStartNoGCRegion(totalSize, lohSize, disallowFullBlockingGC);
        }

        [DispId(30)]
        public void EndNoGCRegion()
        {
            System.GC.EndNoGCRegion();
        }

        public GC()
        {
        }
    }
}
