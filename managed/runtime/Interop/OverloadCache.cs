namespace VURurOrodozi.Interop
{
    /// <summary>
    /// The overloads chosen before, by the VARTYPEs of the arguments: ranking looks at nothing but each
    /// argument's dereferenced VARTYPE and whether it was omitted, so a call whose arguments have the same
    /// VARTYPEs as an earlier one gets the same choice without ranking again. Arguments carrying objects
    /// (VT_DISPATCH, VT_UNKNOWN) rank by the object's type and are never looked up here; nor are calls
    /// with more than <see cref="MaxArguments"/> arguments.
    /// </summary>
    /// <remarks>
    /// A fixed number of slots, each holding one immutable entry: readers take no lock, a writer replaces
    /// a whole entry, and a race only costs a later ranking. Every entry names the candidate array it was
    /// made for, so arrays that share a cache never see each other's choices.
    /// </remarks>
    internal sealed unsafe class OverloadCache
    {
        public const int MaxArguments = 4;

        private const int SlotCount = 16;
        private const ushort Omitted = 0xffff;

        private sealed class Entry
        {
            public readonly DispatchCallable[] Candidates;
            public readonly int Count;
            public readonly ulong Key;
            public readonly DispatchCallable Choice;

            public Entry(DispatchCallable[] candidates, int count, ulong key, DispatchCallable choice)
            {
                Candidates = candidates;
                Count = count;
                Key = key;
                Choice = choice;
            }
        }

        private readonly Entry[] m_slots = new Entry[SlotCount];

        /// <summary>
        /// The signature of an argument list (rgvarg order): each argument's VARTYPE after dereferencing,
        /// omitted ones marked; false when the list cannot be looked up.
        /// </summary>
        public static bool TryMakeKey(Variant* args, int count, out ulong key)
        {
            key = 0;
            if (count > MaxArguments)
            {
                return false;
            }
            for (int i = 0; i < count; i++)
            {
                Variant* v = args + i;
                ushort vt = v->vt;
                if (vt == (VarType.ByRef | VarType.Variant))
                {
                    v = (Variant*)v->ptr;
                    if (v == null || (v->vt & VarType.ByRef) != 0)
                    {
                        return false;
                    }
                    vt = v->vt;
                }
                else if ((vt & VarType.ByRef) != 0)
                {
                    // A reference to a scalar ranks as the scalar; it is never an omitted argument.
                    vt = (ushort)(vt & ~VarType.ByRef);
                    if (vt == VarType.Dispatch || vt == VarType.Unknown)
                    {
                        return false;
                    }
                    key = (key << 16) | vt;
                    continue;
                }
                if (vt == VarType.Dispatch || vt == VarType.Unknown)
                {
                    return false;
                }
                if (VariantReader.IsMissing(v))
                {
                    vt = Omitted;
                }
                key = (key << 16) | vt;
            }
            return true;
        }

        public DispatchCallable Find(DispatchCallable[] candidates, int count, ulong key)
        {
            Entry entry = System.Threading.Volatile.Read(ref m_slots[SlotOf(count, key)]);
            if (entry != null && entry.Key == key && entry.Count == count && entry.Candidates == candidates)
            {
                return entry.Choice;
            }
            return null;
        }

        public void Add(DispatchCallable[] candidates, int count, ulong key, DispatchCallable choice)
        {
            System.Threading.Volatile.Write(ref m_slots[SlotOf(count, key)], new Entry(candidates, count, key, choice));
        }

        private static int SlotOf(int count, ulong key)
        {
            ulong mixed = (key ^ (key >> 23) ^ (key >> 37)) * 0x9E3779B97F4A7C15UL;
            return (int)((mixed >> 40) + (uint)count) & (SlotCount - 1);
        }
    }
}
