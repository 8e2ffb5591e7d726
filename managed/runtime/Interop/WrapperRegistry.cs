using System.Runtime.CompilerServices;
using System.Threading;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// The bridge's identity table: one slot per live native wrapper, holding the object the wrapper stands
    /// for (which keeps it alive) and, from the first call on, its type's dispatch table. The native wrapper
    /// knows only its slot number, so a call reads its state from an array here instead of a GC handle.
    /// Objects are found by <see cref="RuntimeHelpers.GetHashCode(object)"/> and compared by reference (never
    /// by address: the collector moves objects), in chains through the slots. Nothing here is weak: a slot
    /// lives exactly as long as its wrapper, whose last Release frees it.
    /// </summary>
    /// <remarks>
    /// Lookups of a live wrapper take no lock: a hit takes a reference on the wrapper and then checks that the
    /// slot still holds the object (a slot freed and reused meanwhile holds another one); any doubt is settled
    /// under the lock, which every change takes. Slots live in blocks that are never given back, so a slot
    /// number read from a chain always names valid storage on both sides.
    /// </remarks>
    internal static class WrapperRegistry
    {
        private const int BlockBits = 12;
        private const int BlockSize = 1 << BlockBits;
        private const int BlockMask = BlockSize - 1;

        // As many slots as the native side has storage for.
        private const int MaxSlots = 1 << 26;

        // A lock-free lookup walking further than this (chains are short; a long walk means it raced with
        // changes) asks again under the lock.
        private const int MaxLookupSteps = 32;

        // Next of a slot that still holds its object while its wrapper's last Release is under way, after a
        // newer wrapper of the same object took its place in the chains.
        private const int Unlinked = -1;

        private struct Slot
        {
            public object Target;
            public DispatchTable Table;
            // 1 + the next slot in the chain (or in the free list); 0 ends it.
            public int Next;
            public int Hash;
        }

        private static readonly object s_lock = new object();
        private static Slot[][] s_blocks = new Slot[16][];
        // 1 + the first slot of each chain; 0 for none. The length is a power of two.
        private static int[] s_buckets = new int[256];
        private static int s_used;
        private static int s_linked;
        private static int s_free;

        /// <summary>The wrapper of <paramref name="target"/> with one new reference, made when it has none.</summary>
        public static System.IntPtr GetOrCreate(object target)
        {
            int hash = RuntimeHelpers.GetHashCode(target);
            System.IntPtr wrapper = FindLive(target, hash);
            if (wrapper != System.IntPtr.Zero)
            {
                return wrapper;
            }
            lock (s_lock)
            {
                return GetOrCreateLocked(target, hash);
            }
        }

        /// <summary>The state a call on the wrapper of <paramref name="slot"/> works with.</summary>
        public static WrapperState StateOf(int slot)
        {
            Slot[] block = s_blocks[slot >> BlockBits];
            int i = slot & BlockMask;
            object target = block[i].Target;
            DispatchTable table = block[i].Table;
            if (table == null)
            {
                // Found or built on the first call, outside every lock: building a large type's table never
                // holds up other objects. Racing first calls store the same cached table.
                table = DispatchTable.For(target.GetType());
                block[i].Table = table;
            }
            return new WrapperState(target, table);
        }

        /// <summary>The object behind the wrapper of <paramref name="slot"/>.</summary>
        public static object TargetOf(int slot)
        {
            return s_blocks[slot >> BlockBits][slot & BlockMask].Target;
        }

        /// <summary>
        /// Called once the wrapper of <paramref name="slot"/> is gone: unregisters it (unless a newer wrapper
        /// already took its place) and frees the slot, which lets the object be collected.
        /// </summary>
        public static void Release(int slot)
        {
            lock (s_lock)
            {
                Slot[] block = s_blocks[slot >> BlockBits];
                int i = slot & BlockMask;
                if (block[i].Next != Unlinked)
                {
                    Unlink(slot);
                }
                block[i].Target = null;
                block[i].Table = null;
                block[i].Next = s_free;
                s_free = slot + 1;
            }
        }

        private static System.IntPtr FindLive(object target, int hash)
        {
            Slot[][] blocks = s_blocks;
            int[] buckets = s_buckets;
            int link = buckets[hash & (buckets.Length - 1)];
            for (int steps = 0; link > 0 && steps < MaxLookupSteps; steps++)
            {
                int slot = link - 1;
                int b = slot >> BlockBits;
                Slot[] block = b < blocks.Length ? blocks[b] : null;
                if (block == null)
                {
                    return System.IntPtr.Zero;
                }
                int i = slot & BlockMask;
                if (ReferenceEquals(block[i].Target, target))
                {
                    System.IntPtr wrapper = NativeMethods.TryAddRefWrapper(slot);
                    if (wrapper == System.IntPtr.Zero)
                    {
                        return System.IntPtr.Zero;
                    }
                    // The reference pins the slot to the object it now holds.
                    if (ReferenceEquals(Volatile.Read(ref block[i].Target), target))
                    {
                        return wrapper;
                    }
                    NativeMethods.ComRelease(wrapper);
                    return System.IntPtr.Zero;
                }
                link = block[i].Next;
            }
            return System.IntPtr.Zero;
        }

        private static System.IntPtr GetOrCreateLocked(object target, int hash)
        {
            int bucket = hash & (s_buckets.Length - 1);
            for (int link = s_buckets[bucket]; link > 0;)
            {
                int slot = link - 1;
                Slot[] block = s_blocks[slot >> BlockBits];
                int i = slot & BlockMask;
                if (ReferenceEquals(block[i].Target, target))
                {
                    System.IntPtr wrapper = NativeMethods.TryAddRefWrapper(slot);
                    if (wrapper != System.IntPtr.Zero)
                    {
                        return wrapper;
                    }
                    // Its last Release is under way: it cannot be revived, and a new wrapper takes its place.
                    // Its own release then finds the slot unlinked.
                    Unlink(slot);
                    break;
                }
                link = block[i].Next;
            }

            int fresh = Allocate();
            Slot[] freshBlock = s_blocks[fresh >> BlockBits];
            int f = fresh & BlockMask;
            freshBlock[f].Target = target;
            freshBlock[f].Table = null;
            freshBlock[f].Hash = hash;
            freshBlock[f].Next = Unlinked;
            int flags = target is System.Collections.IEnumerator ? ComBridge.WrapperIsEnumerator : 0;
            System.IntPtr created = NativeMethods.CreateWrapper(fresh, flags);
            if (created == System.IntPtr.Zero)
            {
                freshBlock[f].Target = null;
                freshBlock[f].Next = s_free;
                s_free = fresh + 1;
                throw new System.OutOfMemoryException();
            }
            freshBlock[f].Next = s_buckets[bucket];
            Volatile.Write(ref s_buckets[bucket], fresh + 1);
            s_linked++;
            if (s_linked > s_buckets.Length)
            {
                Rehash(s_buckets.Length * 2);
            }
            return created;
        }

        private static int Allocate()
        {
            int slot;
            if (s_free > 0)
            {
                slot = s_free - 1;
                s_free = s_blocks[slot >> BlockBits][slot & BlockMask].Next;
                return slot;
            }
            if (s_used >= MaxSlots)
            {
                throw new System.OutOfMemoryException();
            }
            slot = s_used;
            int b = slot >> BlockBits;
            if (b >= s_blocks.Length)
            {
                var grown = new Slot[s_blocks.Length * 2][];
                System.Array.Copy(s_blocks, grown, s_blocks.Length);
                s_blocks = grown;
            }
            if (s_blocks[b] == null)
            {
                s_blocks[b] = new Slot[BlockSize];
            }
            s_used++;
            return slot;
        }

        private static void Unlink(int slot)
        {
            Slot[] block = s_blocks[slot >> BlockBits];
            int i = slot & BlockMask;
            int bucket = block[i].Hash & (s_buckets.Length - 1);
            if (s_buckets[bucket] == slot + 1)
            {
                s_buckets[bucket] = block[i].Next;
            }
            else
            {
                for (int link = s_buckets[bucket]; link > 0;)
                {
                    int p = link - 1;
                    Slot[] previous = s_blocks[p >> BlockBits];
                    int j = p & BlockMask;
                    if (previous[j].Next == slot + 1)
                    {
                        previous[j].Next = block[i].Next;
                        break;
                    }
                    link = previous[j].Next;
                }
            }
            block[i].Next = Unlinked;
            s_linked--;
        }

        /// <summary>Spreads the chains over <paramref name="size"/> buckets (readers of the old ones may miss and retry).</summary>
        private static void Rehash(int size)
        {
            var buckets = new int[size];
            for (int slot = 0; slot < s_used; slot++)
            {
                Slot[] block = s_blocks[slot >> BlockBits];
                int i = slot & BlockMask;
                if (block[i].Target == null || block[i].Next == Unlinked)
                {
                    continue;
                }
                int b = block[i].Hash & (size - 1);
                block[i].Next = buckets[b];
                buckets[b] = slot + 1;
            }
            Volatile.Write(ref s_buckets, buckets);
        }
    }
}
