using System.Threading;

namespace VURurOrodozi.Interop
{
    /// <summary>
    /// The bridge's identity table: one slot per live native wrapper, holding the object the wrapper stands
    /// for (which keeps it alive) and, from the first call on, its type's dispatch table. The native wrapper
    /// knows only its slot number, so a call reads its state from an array here instead of a GC handle.
    /// Objects are found by their identity hash (<see cref="NativeMethods.ObjectHash"/>, kept in the object's
    /// header) and compared by reference (never by address: the collector moves objects), in chains through
    /// the slots. Nothing here is weak: a slot
    /// lives exactly as long as its wrapper, whose last Release frees it.
    /// </summary>
    /// <remarks>
    /// Lookups of a live wrapper take no lock: a hit takes a reference on the wrapper and then checks that the
    /// slot still holds the object (a slot freed and reused meanwhile holds another one); any doubt is settled
    /// under the lock, which every change takes. Slots live in blocks that are never given back, so a slot
    /// number read from a chain always names valid storage on both sides. Hashing an object costs as much as
    /// the rest of a lookup, so the few slots this thread found or made last are tried by reference first: a
    /// call handing back an object that the caller already holds usually finds it there. A hit writes nothing
    /// shared and takes no lock, so lookups on many threads do not slow each other down. The lock is a spin lock: it is
    /// held for a few array writes only, where a monitor would cost as much as the whole lookup.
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

        // What a failed attempt under the lock reports in place of a slot.
        private const int NeedsStorage = -2;
        private const int OutOfMemory = -3;

        private struct Slot
        {
            public object Target;
            public DispatchTable Table;
            // 1 + the next slot in the chain (or in the free list); 0 ends it.
            public int Next;
            public int Hash;
        }

        private const int RecentCount = 4;

        private static int s_locked;
        // 1 + the slots this thread found or made last. Per thread: a memo shared by all threads is written
        // by every miss and read by every lookup, so threads handing back their own objects would evict each
        // other's entries and fight over its cache line.
        [System.ThreadStatic] private static int[] t_recent;
        [System.ThreadStatic] private static int t_recentNext;
        private static Slot[][] s_blocks = new Slot[16][];
        // 1 + the first slot of each chain; 0 for none. The length is a power of two.
        private static int[] s_buckets = new int[256];
        private static int s_used;
        private static int s_linked;
        private static int s_free;

        /// <summary>The wrapper of <paramref name="target"/> with one new reference, made when it has none.</summary>
        public static System.IntPtr GetOrCreate(object target)
        {
            System.IntPtr wrapper = FindRecent(target);
            if (wrapper != System.IntPtr.Zero)
            {
                return wrapper;
            }
            int hash = NativeMethods.ObjectHash(target);
            int slot;
            wrapper = FindLive(target, hash, out slot);
            while (wrapper == System.IntPtr.Zero)
            {
                // Nothing under the lock allocates or throws, so it needs no finally: storage is added
                // outside it and the attempt repeated.
                Enter();
                wrapper = GetOrCreateLocked(target, hash, out slot);
                bool crowded = s_linked > s_buckets.Length;
                Exit();
                if (wrapper != System.IntPtr.Zero)
                {
                    if (crowded)
                    {
                        GrowBuckets();
                    }
                    break;
                }
                if (slot == OutOfMemory)
                {
                    throw new System.OutOfMemoryException();
                }
                AddStorage();
            }
            Remember(slot);
            return wrapper;
        }

        /// <summary>The state a call on the wrapper of <paramref name="slot"/> works with.</summary>
        [System.Runtime.CompilerServices.MethodImpl(System.Runtime.CompilerServices.MethodImplOptions.AggressiveInlining)]
        public static WrapperState StateOf(int slot)
        {
            Slot[] block = s_blocks[slot >> BlockBits];
            int i = slot & BlockMask;
            DispatchTable table = block[i].Table;
            return new WrapperState(block[i].Target, table ?? FirstTableOf(block, i));
        }

        private static DispatchTable FirstTableOf(Slot[] block, int i)
        {
            // Found or built on the first call, outside every lock: building a large type's table never
            // holds up other objects. Racing first calls store the same cached table.
            DispatchTable table = DispatchTable.For(block[i].Target.GetType());
            block[i].Table = table;
            return table;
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
            Enter();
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
            Exit();
            LiveCounts.GcHandleFreed();
        }

        private static void Enter()
        {
            if (Interlocked.CompareExchange(ref s_locked, 1, 0) != 0)
            {
                EnterContended();
            }
        }

        private static void EnterContended()
        {
            var spin = new SpinWait();
            while (Volatile.Read(ref s_locked) != 0 || Interlocked.CompareExchange(ref s_locked, 1, 0) != 0)
            {
                spin.SpinOnce();
            }
        }

        private static void Exit()
        {
            Volatile.Write(ref s_locked, 0);
        }

        private static void Remember(int slot)
        {
            int[] recent = t_recent;
            if (recent == null)
            {
                recent = new int[RecentCount];
                t_recent = recent;
            }
            recent[t_recentNext++ & (RecentCount - 1)] = slot + 1;
        }

        private static System.IntPtr FindRecent(object target)
        {
            int[] recent = t_recent;
            if (recent == null)
            {
                return System.IntPtr.Zero;
            }
            Slot[][] blocks = s_blocks;
            for (int k = 0; k < recent.Length; k++)
            {
                int slot = recent[k] - 1;
                int b = slot >> BlockBits;
                if (slot < 0 || b >= blocks.Length || blocks[b] == null)
                {
                    continue;
                }
                Slot[] block = blocks[b];
                int i = slot & BlockMask;
                if (ReferenceEquals(block[i].Target, target))
                {
                    return TakeReference(block, slot, target);
                }
            }
            return System.IntPtr.Zero;
        }

        /// <summary>A new reference on the wrapper of a slot seen holding <paramref name="target"/>; zero when it no longer does.</summary>
        private static System.IntPtr TakeReference(Slot[] block, int slot, object target)
        {
            System.IntPtr wrapper = NativeMethods.TryAddRefWrapper(slot);
            if (wrapper == System.IntPtr.Zero)
            {
                return System.IntPtr.Zero;
            }
            // The reference pins the slot to the object it now holds; the native compare-exchange that took it
            // orders this read after it.
            if (ReferenceEquals(block[slot & BlockMask].Target, target))
            {
                return wrapper;
            }
            NativeMethods.ComRelease(wrapper);
            return System.IntPtr.Zero;
        }

        private static System.IntPtr FindLive(object target, int hash, out int slot)
        {
            slot = -1;
            Slot[][] blocks = s_blocks;
            int[] buckets = s_buckets;
            int link = buckets[hash & (buckets.Length - 1)];
            for (int steps = 0; link > 0 && steps < MaxLookupSteps; steps++)
            {
                slot = link - 1;
                int b = slot >> BlockBits;
                Slot[] block = b < blocks.Length ? blocks[b] : null;
                if (block == null)
                {
                    return System.IntPtr.Zero;
                }
                int i = slot & BlockMask;
                if (ReferenceEquals(block[i].Target, target))
                {
                    return TakeReference(block, slot, target);
                }
                link = block[i].Next;
            }
            return System.IntPtr.Zero;
        }

        /// <summary>
        /// Under the lock: the registered wrapper with a new reference, or a new one. Zero when a new slot
        /// needs storage first (<paramref name="slot"/> is then <see cref="NeedsStorage"/>) or the native side has
        /// none (<see cref="OutOfMemory"/>).
        /// </summary>
        private static System.IntPtr GetOrCreateLocked(object target, int hash, out int slot)
        {
            int bucket = hash & (s_buckets.Length - 1);
            for (int link = s_buckets[bucket]; link > 0;)
            {
                slot = link - 1;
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

            int fresh;
            if (s_free > 0)
            {
                fresh = s_free - 1;
            }
            else if (s_used >= MaxSlots)
            {
                slot = OutOfMemory;
                return System.IntPtr.Zero;
            }
            else if ((s_used >> BlockBits) >= s_blocks.Length || s_blocks[s_used >> BlockBits] == null)
            {
                slot = NeedsStorage;
                return System.IntPtr.Zero;
            }
            else
            {
                fresh = s_used;
            }
            Slot[] freshBlock = s_blocks[fresh >> BlockBits];
            int f = fresh & BlockMask;
            int flags = target is System.Collections.IEnumerator ? ComBridge.WrapperIsEnumerator : 0;
            // The object goes in before the wrapper exists, so a reference taken on the wrapper always sees it.
            int nextFree = freshBlock[f].Next;
            freshBlock[f].Target = target;
            freshBlock[f].Table = null;
            freshBlock[f].Hash = hash;
            freshBlock[f].Next = Unlinked;
            System.IntPtr created = NativeMethods.CreateWrapper(fresh, flags);
            if (created == System.IntPtr.Zero)
            {
                freshBlock[f].Target = null;
                freshBlock[f].Next = nextFree;
                slot = OutOfMemory;
                return System.IntPtr.Zero;
            }
            if (fresh == s_used)
            {
                s_used++;
            }
            else
            {
                s_free = nextFree;
            }
            freshBlock[f].Next = s_buckets[bucket];
            Volatile.Write(ref s_buckets[bucket], fresh + 1);
            s_linked++;
            slot = fresh;
            LiveCounts.GcHandleAllocated();
            return created;
        }

        /// <summary>Adds the block that the next new slot lies in, allocated outside the lock.</summary>
        private static void AddStorage()
        {
            var block = new Slot[BlockSize];
            Slot[][] blocks = s_blocks;
            Slot[][] grown = null;
            if ((Volatile.Read(ref s_used) >> BlockBits) >= blocks.Length)
            {
                grown = new Slot[blocks.Length * 2][];
            }
            Enter();
            int b = s_used >> BlockBits;
            if (b >= s_blocks.Length && grown != null && grown.Length > s_blocks.Length)
            {
                System.Array.Copy(s_blocks, grown, s_blocks.Length);
                s_blocks = grown;
            }
            if (b < s_blocks.Length && s_blocks[b] == null)
            {
                s_blocks[b] = block;
            }
            Exit();
        }

        /// <summary>Doubles the buckets once there are more linked slots than buckets.</summary>
        private static void GrowBuckets()
        {
            int length = s_buckets.Length;
            var buckets = new int[length * 2];
            Enter();
            if (s_buckets.Length == length && s_linked > length)
            {
                Rehash(buckets);
            }
            Exit();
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

        /// <summary>Spreads the chains over new buckets (readers of the old ones may miss and ask again under the lock).</summary>
        private static void Rehash(int[] buckets)
        {
            int mask = buckets.Length - 1;
            for (int slot = 0; slot < s_used; slot++)
            {
                Slot[] block = s_blocks[slot >> BlockBits];
                int i = slot & BlockMask;
                if (block[i].Target == null || block[i].Next == Unlinked)
                {
                    continue;
                }
                int b = block[i].Hash & mask;
                block[i].Next = buckets[b];
                buckets[b] = slot + 1;
            }
            Volatile.Write(ref s_buckets, buckets);
        }
    }
}
