using System.Collections.Concurrent;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.InteropServices;

namespace VURurOrodozi.Interop
{
    /// <summary>The callables that answer one dispatch identifier, by kind of call.</summary>
    internal sealed class DispatchEntry
    {
        public static readonly DispatchCallable[] None = new DispatchCallable[0];

        public DispatchEntry(string name)
        {
            Name = name;
            Methods = None;
            Getters = None;
            Setters = None;
        }

        public string Name { get; private set; }
        public DispatchCallable[] Methods;
        public DispatchCallable[] Getters;
        public DispatchCallable[] Setters;

        public IEnumerable<DispatchCallable> All()
        {
            foreach (DispatchCallable c in Methods) yield return c;
            foreach (DispatchCallable c in Getters) yield return c;
            foreach (DispatchCallable c in Setters) yield return c;
        }

        public void Add(DispatchEntry other)
        {
            Methods = Concat(Methods, other.Methods);
            Getters = Concat(Getters, other.Getters);
            Setters = Concat(Setters, other.Setters);
        }

        public static DispatchCallable[] Concat(DispatchCallable[] a, DispatchCallable[] b)
        {
            if (b.Length == 0) return a;
            if (a.Length == 0) return b;
            var all = new DispatchCallable[a.Length + b.Length];
            a.CopyTo(all, 0);
            b.CopyTo(all, a.Length);
            return all;
        }
    }

    /// <summary>
    /// The dispatch interface of one managed type, built once by reflection and cached: public instance
    /// methods, properties and fields by their [DispId] numbers; members without one get numbers of their
    /// own per name from 0x60020000 upward in metadata order (never one that a [DispId] uses). A name
    /// shared by members with different numbers gets one more number that stands for all of them.
    /// </summary>
    internal sealed class DispatchTable
    {
        private const int FirstAssignedId = 0x60020000;

        private static readonly ConcurrentDictionary<System.Type, DispatchTable> s_tables =
            new ConcurrentDictionary<System.Type, DispatchTable>();

        private static readonly System.Func<System.Type, DispatchTable> s_build = t => new DispatchTable(t);

        // No collection here is instantiated over a value type (see DispatchIdMap): names map to boxed
        // identifiers, identifiers to entries through the map.
        private readonly DispatchIdMap m_entries = new DispatchIdMap();
        private readonly Dictionary<string, object> m_idsByName = new Dictionary<string, object>(FoldedNames.Instance);

        // Each member's own callables in table order; grouped by name on the first named-argument lookup.
        private readonly List<DispatchEntry> m_members = new List<DispatchEntry>();
        private Dictionary<string, List<DispatchCallable>> m_callablesByName;

        public static DispatchTable For(System.Type type)
        {
            return s_tables.GetOrAdd(type, s_build);
        }

        private DispatchTable(System.Type type)
        {
            IsEnumerable = typeof(System.Collections.IEnumerable).IsAssignableFrom(type);
            Build(type);
            BuildDirectLookups();
            BuildNameSlots();
        }

        public bool IsEnumerable { get; private set; }

        public DispatchEntry Find(int dispid)
        {
            // Most identifiers are small [DispId] numbers or assigned ones: plain array lookups.
            uint low = unchecked((uint)(dispid - LowestDirectId));
            if (low < (uint)m_lowEntries.Length)
            {
                return m_lowEntries[low];
            }
            uint assigned = unchecked((uint)(dispid - FirstAssignedId));
            if (assigned < (uint)m_assignedEntries.Length)
            {
                return m_assignedEntries[assigned];
            }
            return (DispatchEntry)m_entries.Get(dispid);
        }

        // Identifiers from -16 up to this bound are looked up in an array sized to the highest one used.
        private const int LowestDirectId = -16;
        private const int DirectIdBound = 1024;

        private DispatchEntry[] m_lowEntries = new DispatchEntry[0];
        private DispatchEntry[] m_assignedEntries = new DispatchEntry[0];

        private void BuildDirectLookups()
        {
            int maxLow = -1;
            int maxAssigned = -1;
            for (int k = 0; k < m_entries.Count; k++)
            {
                int id = m_entries.KeyAt(k);
                if (id >= LowestDirectId && id < DirectIdBound)
                {
                    maxLow = System.Math.Max(maxLow, id - LowestDirectId);
                }
                else if (id >= FirstAssignedId && id - FirstAssignedId < 65536)
                {
                    maxAssigned = System.Math.Max(maxAssigned, id - FirstAssignedId);
                }
            }
            var low = new DispatchEntry[maxLow + 1];
            var assigned = new DispatchEntry[maxAssigned + 1];
            for (int k = 0; k < m_entries.Count; k++)
            {
                int id = m_entries.KeyAt(k);
                var entry = (DispatchEntry)m_entries.ValueAt(k);
                uint l = unchecked((uint)(id - LowestDirectId));
                if (l < (uint)low.Length)
                {
                    low[l] = entry;
                }
                uint a = unchecked((uint)(id - FirstAssignedId));
                if (a < (uint)assigned.Length)
                {
                    assigned[a] = entry;
                }
            }
            m_lowEntries = low;
            m_assignedEntries = assigned;
        }

        public bool TryGetId(string name, out int dispid)
        {
            object id;
            if (m_idsByName.TryGetValue(name, out id))
            {
                dispid = (int)id;
                return true;
            }
            dispid = HResults.DISPID_UNKNOWN;
            return false;
        }

        /// <summary>
        /// <see cref="TryGetId(string, out int)"/> for a zero-terminated name as GetIDsOfNames receives it,
        /// without making a string: an open-addressing table hashed on the upper-case form.
        /// </summary>
        public unsafe bool TryGetId(char* name, out int dispid)
        {
            int length;
            int hash = FoldedHash(name, out length);
            NameSlot[] slots = m_nameSlots;
            int mask = slots.Length - 1;
            for (int i = hash & mask; slots[i].Name != null; i = (i + 1) & mask)
            {
                if (slots[i].Hash == hash && FoldedEquals(slots[i].Name, name, length))
                {
                    dispid = slots[i].Id;
                    return true;
                }
            }
            dispid = HResults.DISPID_UNKNOWN;
            return false;
        }

        private struct NameSlot
        {
            public string Name;
            public int Hash;
            public int Id;
        }

        private NameSlot[] m_nameSlots = new NameSlot[1];

        /// <summary>Upper-case folding as the ordinal ignore-case comparison does it.</summary>
        private static char Fold(char c)
        {
            if (c < 128)
            {
                return c >= 'a' && c <= 'z' ? (char)(c - 32) : c;
            }
            return char.ToUpperInvariant(c);
        }

        private static unsafe int FoldedHash(char* text, out int length)
        {
            uint hash = 2166136261;
            int n = 0;
            for (; text[n] != 0; n++)
            {
                hash = (hash ^ Fold(text[n])) * 16777619;
            }
            length = n;
            return (int)(hash & 0x7fffffff);
        }

        private static unsafe bool FoldedEquals(string name, char* text, int length)
        {
            if (name.Length != length)
            {
                return false;
            }
            for (int i = 0; i < length; i++)
            {
                if (Fold(name[i]) != Fold(text[i]))
                {
                    return false;
                }
            }
            return true;
        }

        private unsafe void BuildNameSlots()
        {
            int size = 2;
            while (size < m_idsByName.Count * 2)
            {
                size *= 2;
            }
            var slots = new NameSlot[size];
            foreach (var pair in m_idsByName)
            {
                int length;
                int hash;
                fixed (char* text = pair.Key)
                {
                    hash = FoldedHash(text, out length);
                }
                int i = hash & (size - 1);
                while (slots[i].Name != null)
                {
                    i = (i + 1) & (size - 1);
                }
                slots[i] = new NameSlot { Name = pair.Key, Hash = hash, Id = (int)pair.Value };
            }
            m_nameSlots = slots;
        }

        /// <summary>The position of a named parameter among the members called <paramref name="member"/>; -1 if none.</summary>
        public int FindParameter(string member, string parameter)
        {
            List<DispatchCallable> callables;
            if (!(m_callablesByName ?? CallablesByName()).TryGetValue(member, out callables))
            {
                return -1;
            }
            foreach (DispatchCallable callable in callables)
            {
                ParameterInfo[] parameters = callable.Parameters;
                for (int i = 0; i < parameters.Length; i++)
                {
                    if (string.Equals(parameters[i].Name, parameter, System.StringComparison.OrdinalIgnoreCase))
                    {
                        return i;
                    }
                }
            }
            return -1;
        }

        private Dictionary<string, List<DispatchCallable>> CallablesByName()
        {
            var byName = new Dictionary<string, List<DispatchCallable>>(FoldedNames.Instance);
            foreach (DispatchEntry own in m_members)
            {
                List<DispatchCallable> callables;
                if (!byName.TryGetValue(own.Name, out callables))
                {
                    callables = new List<DispatchCallable>();
                    byName.Add(own.Name, callables);
                }
                callables.AddRange(own.All());
            }
            // Racing first lookups build equal tables; either serves.
            System.Threading.Interlocked.CompareExchange(ref m_callablesByName, byName, null);
            return m_callablesByName;
        }

        /// <summary>
        /// Names compared as the ordinal ignore-case comparison does, folding ASCII letters without a call into
        /// the culture tables (the table build hashes every member name a few times).
        /// </summary>
        private sealed class FoldedNames : IEqualityComparer<string>
        {
            public static readonly FoldedNames Instance = new FoldedNames();

            public bool Equals(string x, string y)
            {
                if (ReferenceEquals(x, y))
                {
                    return true;
                }
                if (x == null || y == null || x.Length != y.Length)
                {
                    return false;
                }
                for (int i = 0; i < x.Length; i++)
                {
                    if (x[i] != y[i] && Fold(x[i]) != Fold(y[i]))
                    {
                        return false;
                    }
                }
                return true;
            }

            public int GetHashCode(string text)
            {
                uint hash = 2166136261;
                for (int i = 0; i < text.Length; i++)
                {
                    hash = (hash ^ Fold(text[i])) * 16777619;
                }
                return (int)hash;
            }
        }

        private static bool IsVisible(System.Type type)
        {
            return type.IsVisible;
        }

        /// <summary>One member a native caller may see, and what the table needs to know of it.</summary>
        private sealed class Candidate
        {
            public MemberInfo Member;
            // The member's declaring type, asked once (every question to reflection costs a runtime call).
            public System.Type Declaring;
            public DispatchEntry Entry;
            public int Token;
            public int Id;
            public bool HasId;
            // [ComVisible(false)]: left out, though it still hides what it hides.
            public bool Invisible;
            // Its signature or attributes cannot be loaded, or a more derived member hides it.
            public bool Dropped;
        }

        /// <summary>
        /// The public members a native caller sees, in metadata order where the numbering depends on it. A
        /// non-public type shows what its nearest public base type and its public interfaces offer, as a
        /// platform interop client would see it. <paramref name="independent"/> tells that no name and no
        /// [DispId] number occurs twice: then each member is an entry of its own, the numbered ones come first
        /// in any order and only the others are sorted.
        /// </summary>
        private static List<Candidate> VisibleMembers(System.Type type, out bool independent)
        {
            independent = false;
            System.Type visible = type;
            while (visible != null && !IsVisible(visible))
            {
                visible = visible.BaseType;
            }
            if (visible == null)
            {
                visible = typeof(object);
            }
            const BindingFlags flags = BindingFlags.Public | BindingFlags.Instance;
            var depths = new Dictionary<System.Type, object>();
            // A public type needs only what can become an entry; otherwise every name it has hides
            // interface members of the same name.
            MemberInfo[] ownMembers = visible == type ? CallableKindsOf(visible, flags) : MembersOf(visible, flags);
            List<Candidate> own = Candidates(ownMembers, depths);
            if (DropHiddenMembers(own))
            {
                Order(own, depths);
            }
            else
            {
                // Numbered members in any order, then the others in metadata order.
                var unnumbered = own.FindAll(c => !c.HasId);
                own.RemoveAll(c => !c.HasId);
                Order(unnumbered, depths);
                own.AddRange(unnumbered);
                independent = visible == type;
            }
            if (visible == type)
            {
                return own;
            }
            var names = new Dictionary<string, object>(FoldedNames.Instance);
            foreach (MemberInfo m in ownMembers)
            {
                names[m.Name] = null;
            }
            foreach (System.Type face in type.GetInterfaces())
            {
                if (!IsVisible(face))
                {
                    continue;
                }
                var offered = new List<MemberInfo>();
                foreach (MemberInfo m in MembersOf(face, flags))
                {
                    if (!names.ContainsKey(m.Name))
                    {
                        offered.Add(m);
                    }
                }
                List<Candidate> faceMembers = Candidates(offered.ToArray(), depths);
                Order(faceMembers, depths);
                own.AddRange(faceMembers);
            }
            return own;
        }

        /// <summary>
        /// The members that can be called, with the [DispId] and [ComVisible] each carries, read from the
        /// metadata in one call per declaring type; members that may inherit them from an overridden member
        /// and do not declare them themselves ask reflection.
        /// </summary>
        private static List<Candidate> Candidates(MemberInfo[] members, Dictionary<System.Type, object> depths)
        {
            var list = new List<Candidate>(members.Length);
            System.IntPtr[] classes = ClassesOf(members);
            // Members come grouped by declaring type: its questions are asked once per group. A method
            // of the same runtime class as the one before has its declaring type.
            System.Type lastDeclaring = null;
            System.IntPtr lastClass = System.IntPtr.Zero;
            bool lastIsOpen = false;
            for (int i = 0; i < members.Length; i++)
            {
                MemberInfo member = members[i];
                DispatchEntry entry;
                System.Type declaring;
                try
                {
                    if (classes[i] != System.IntPtr.Zero && classes[i] == lastClass && lastDeclaring != null)
                    {
                        declaring = lastDeclaring;
                    }
                    else
                    {
                        declaring = member.DeclaringType;
                        lastClass = classes[i];
                    }
                    if (declaring != lastDeclaring || lastDeclaring == null)
                    {
                        lastIsOpen = declaring != null && declaring.ContainsGenericParameters;
                        lastDeclaring = declaring;
                    }
                    entry = EntryOf(member, DepthOf(declaring, depths), lastIsOpen);
                }
                catch (System.Exception)
                {
                    // A member whose signature cannot be loaded is simply not offered.
                    continue;
                }
                if (entry != null)
                {
                    list.Add(new Candidate { Member = member, Declaring = declaring, Entry = entry });
                }
            }
            int start = 0;
            while (start < list.Count)
            {
                System.Type declaring = list[start].Declaring;
                int end = start + 1;
                while (end < list.Count && list[end].Declaring == declaring)
                {
                    end++;
                }
                ReadAttributes(list, start, end - start, declaring);
                start = end;
            }
            return list;
        }

        [System.Runtime.CompilerServices.MethodImpl(System.Runtime.CompilerServices.MethodImplOptions.InternalCall)]
        private static extern unsafe void MethodClasses(System.IntPtr* methods, int count, System.IntPtr* classes);

        /// <summary>The runtime class of each method among <paramref name="members"/>; zero for other kinds.</summary>
        private static unsafe System.IntPtr[] ClassesOf(MemberInfo[] members)
        {
            var handles = new System.IntPtr[members.Length];
            var classes = new System.IntPtr[members.Length];
            for (int i = 0; i < members.Length; i++)
            {
                var method = members[i] as MethodInfo;
                if (method != null)
                {
                    try
                    {
                        handles[i] = method.MethodHandle.Value;
                    }
                    catch (System.Exception)
                    {
                        // No handle: its declaring type is asked for as for other kinds.
                    }
                }
            }
            if (members.Length > 0)
            {
                fixed (System.IntPtr* h = handles, c = classes)
                {
                    MethodClasses(h, members.Length, c);
                }
            }
            return classes;
        }

        // What the native metadata reader reports per member.
        private const int DeclaresDispId = 1;
        private const int DeclaresComVisible = 2;
        private const int ComVisibleIsFalse = 4;
        private const int Unreadable = 8;

        private static unsafe void ReadAttributes(List<Candidate> list, int start, int count, System.Type declaring)
        {
            var methods = new System.IntPtr[count];
            var tokens = new int[count];
            var ids = new int[count];
            var found = new int[count];
            for (int k = 0; k < count; k++)
            {
                MemberInfo member = list[start + k].Member;
                var method = member as MethodInfo;
                if (method != null)
                {
                    methods[k] = method.MethodHandle.Value;
                }
                else
                {
                    tokens[k] = member.MetadataToken;
                }
            }
            int read = 0;
            if (declaring != null)
            {
                // The members of a constructed generic type are those of its definition in the metadata.
                if (declaring.IsGenericType && !declaring.IsGenericTypeDefinition)
                {
                    declaring = declaring.GetGenericTypeDefinition();
                }
                fixed (System.IntPtr* m = methods)
                fixed (int* t = tokens, i = ids, f = found)
                {
                    read = NativeMethods.ReadMemberAttributes(declaring, m, t, count, i, f);
                }
            }
            for (int k = 0; k < count; k++)
            {
                Candidate c = list[start + k];
                int flags = read != 0 ? found[k] : Unreadable;
                try
                {
                    c.Token = read != 0 ? tokens[k] : c.Member.MetadataToken;
                    bool inherits = (flags & Unreadable) != 0 || MayInherit(c.Member);
                    if ((flags & DeclaresDispId) != 0)
                    {
                        c.HasId = true;
                        c.Id = ids[k];
                    }
                    else if (inherits)
                    {
                        int? id = ExplicitId(c.Member);
                        c.HasId = id.HasValue;
                        c.Id = id.GetValueOrDefault();
                    }
                    if ((flags & DeclaresComVisible) != 0 && (flags & Unreadable) == 0)
                    {
                        c.Invisible = (flags & ComVisibleIsFalse) != 0;
                    }
                    else if (inherits)
                    {
                        c.Invisible = IsHidden(c.Member);
                    }
                }
                catch (System.Exception)
                {
                    // A member whose attributes cannot be loaded is simply not offered.
                    c.Dropped = true;
                }
                list[start + k] = c;
            }
        }

        /// <summary>Whether the member overrides another one, whose attributes it then inherits.</summary>
        private static bool MayInherit(MemberInfo member)
        {
            var method = member as MethodInfo;
            if (method != null)
            {
                return Overrides(method);
            }
            var property = member as PropertyInfo;
            return property != null && (Overrides(property.GetGetMethod(true)) || Overrides(property.GetSetMethod(true)));
        }

        private static bool Overrides(MethodInfo method)
        {
            if (method == null)
            {
                return false;
            }
            MethodAttributes attributes = method.Attributes;
            return (attributes & (MethodAttributes.Virtual | MethodAttributes.NewSlot)) == MethodAttributes.Virtual;
        }

        /// <summary>
        /// Drops the base-class members that a more derived member hides by name and signature (C# `new`
        /// or override): reflection lists both, but a caller of the derived type only ever reaches the
        /// derived one, so the hidden member must neither answer a call nor share the name's identifier.
        /// Only names that occur more than once are compared. Returns whether the numbering depends on the
        /// order of all members: it does when a name or a [DispId] number occurs twice; otherwise only the
        /// members without a number need their order, for the numbers they are given.
        /// </summary>
        private static bool DropHiddenMembers(List<Candidate> members)
        {
            var firstByName = new Dictionary<string, object>(FoldedNames.Instance);
            var ids = new DispatchIdMap();
            // The positions of members whose name occurs more than once, each once, in the order met.
            DispatchIdMap shared = null;
            bool ordered = false;
            for (int i = 0; i < members.Count; i++)
            {
                Candidate c = members[i];
                if (c.Dropped)
                {
                    continue;
                }
                if (!c.Invisible && c.HasId && !ids.Add(c.Id))
                {
                    ordered = true;
                }
                object first;
                if (firstByName.TryGetValue(c.Member.Name, out first))
                {
                    if (shared == null)
                    {
                        shared = new DispatchIdMap();
                    }
                    shared.Add((int)first);
                    shared.Add(i);
                    ordered = true;
                }
                else
                {
                    firstByName.Add(c.Member.Name, i);
                }
            }
            if (shared == null)
            {
                return ordered;
            }
            // Every member whose name occurs more than once, by exact name.
            var byName = new Dictionary<string, DispatchIdMap>(System.StringComparer.Ordinal);
            for (int k = 0; k < shared.Count; k++)
            {
                int i = shared.KeyAt(k);
                DispatchIdMap sameName;
                if (!byName.TryGetValue(members[i].Member.Name, out sameName))
                {
                    sameName = new DispatchIdMap();
                    byName.Add(members[i].Member.Name, sameName);
                }
                sameName.Add(i);
            }
            foreach (DispatchIdMap sameName in byName.Values)
            {
                if (sameName.Count < 2)
                {
                    continue;
                }
                for (int ki = 0; ki < sameName.Count; ki++)
                {
                    int i = sameName.KeyAt(ki);
                    for (int kj = 0; kj < sameName.Count; kj++)
                    {
                        int j = sameName.KeyAt(kj);
                        if (i != j && Hides(members[j].Member, members[i].Member))
                        {
                            Candidate hidden = members[i];
                            hidden.Dropped = true;
                            members[i] = hidden;
                            break;
                        }
                    }
                }
            }
            return ordered;
        }

        /// <summary>Metadata order: base types first, then by type name, then declaration order within a type.</summary>
        private static void Order(List<Candidate> members, Dictionary<System.Type, object> depths)
        {
            if (members.Count < 2)
            {
                return;
            }
            // One key per member, computed once: depth, then the rank of the declaring type's name, then the token.
            var types = new List<System.Type>();
            foreach (Candidate c in members)
            {
                if (!types.Contains(c.Declaring))
                {
                    types.Add(c.Declaring);
                }
            }
            var names = new string[types.Count];
            for (int t = 0; t < types.Count; t++)
            {
                names[t] = types[t].FullName;
            }
            var ranks = new int[types.Count];
            for (int t = 0; t < types.Count; t++)
            {
                for (int u = 0; u < types.Count; u++)
                {
                    if (string.CompareOrdinal(names[u], names[t]) < 0)
                    {
                        ranks[t]++;
                    }
                }
            }
            var keys = new long[members.Count];
            var items = members.ToArray();
            for (int i = 0; i < items.Length; i++)
            {
                System.Type declaring = items[i].Declaring;
                long depth = DepthOf(declaring, depths);
                long rank = ranks[types.IndexOf(declaring)];
                keys[i] = (depth << 48) | (rank << 32) | (uint)items[i].Token;
            }
            SortByKey(keys, items);
            members.Clear();
            members.AddRange(items);
        }

        /// <summary>
        /// Sorts <paramref name="items"/> by <paramref name="keys"/> (merging runs, stable). The class
        /// library's sort over a pair of arrays is a generic instance the JIT would compile in every process.
        /// </summary>
        private static void SortByKey(long[] keys, Candidate[] items)
        {
            int n = keys.Length;
            Candidate[] sortedItems = items;
            var keyBuffer = new long[n];
            var itemBuffer = new Candidate[n];
            for (int width = 1; width < n; width *= 2)
            {
                for (int left = 0; left < n; left += 2 * width)
                {
                    int middle = System.Math.Min(left + width, n);
                    int right = System.Math.Min(left + 2 * width, n);
                    int a = left, b = middle, to = left;
                    while (a < middle && b < right)
                    {
                        if (keys[b] < keys[a])
                        {
                            keyBuffer[to] = keys[b];
                            itemBuffer[to++] = items[b++];
                        }
                        else
                        {
                            keyBuffer[to] = keys[a];
                            itemBuffer[to++] = items[a++];
                        }
                    }
                    while (a < middle)
                    {
                        keyBuffer[to] = keys[a];
                        itemBuffer[to++] = items[a++];
                    }
                    while (b < right)
                    {
                        keyBuffer[to] = keys[b];
                        itemBuffer[to++] = items[b++];
                    }
                }
                long[] swapKeys = keys;
                keys = keyBuffer;
                keyBuffer = swapKeys;
                Candidate[] swapItems = items;
                items = itemBuffer;
                itemBuffer = swapItems;
            }
            // After an odd number of passes the sorted run sits in what was the buffer.
            if (!ReferenceEquals(items, sortedItems))
            {
                System.Array.Copy(items, sortedItems, n);
            }
        }

        private static int DepthOf(System.Type type)
        {
            int depth = 0;
            for (System.Type t = type; t != null; t = t.BaseType)
            {
                depth++;
            }
            return depth;
        }

        private static int DepthOf(System.Type type, Dictionary<System.Type, object> depths)
        {
            if (type == null)
            {
                return 0;
            }
            object depth;
            if (!depths.TryGetValue(type, out depth))
            {
                depth = DepthOf(type);
                depths.Add(type, depth);
            }
            return (int)depth;
        }

        /// <summary>Whether <paramref name="derived"/> hides <paramref name="hiddenMember"/> (same name assumed).</summary>
        private static bool Hides(MemberInfo derived, MemberInfo hiddenMember)
        {
            System.Type derivedType = derived.DeclaringType;
            System.Type baseType = hiddenMember.DeclaringType;
            if (derivedType == null || baseType == null || derivedType == baseType || !derivedType.IsSubclassOf(baseType))
            {
                return false;
            }
            var derivedMethod = derived as MethodInfo;
            var baseMethod = hiddenMember as MethodInfo;
            if (derivedMethod != null && baseMethod != null &&
                derivedMethod.GetGenericArguments().Length != baseMethod.GetGenericArguments().Length)
            {
                return false;
            }
            System.Type[] a, b;
            try
            {
                a = SignatureOf(derived);
                b = SignatureOf(hiddenMember);
            }
            catch (System.Exception)
            {
                // A signature that cannot be loaded hides nothing; the member itself is dropped later.
                return false;
            }
            if (a == null || b == null || a.Length != b.Length)
            {
                return false;
            }
            for (int k = 0; k < a.Length; k++)
            {
                if (a[k] != b[k])
                {
                    return false;
                }
            }
            return true;
        }

        /// <summary>The parameter types a member is called with (a property's index, none for a field); null for other kinds.</summary>
        private static System.Type[] SignatureOf(MemberInfo member)
        {
            ParameterInfo[] parameters;
            switch (member.MemberType)
            {
                case MemberTypes.Method:
                    parameters = ((MethodInfo)member).GetParameters();
                    break;
                case MemberTypes.Property:
                    parameters = ((PropertyInfo)member).GetIndexParameters();
                    break;
                case MemberTypes.Field:
                    return System.Type.EmptyTypes;
                default:
                    return null;
            }
            var types = new System.Type[parameters.Length];
            for (int k = 0; k < parameters.Length; k++)
            {
                types[k] = parameters[k].ParameterType;
            }
            return types;
        }

        /// <summary>
        /// The methods, properties and fields of <paramref name="type"/>: the kinds an entry is made of, without
        /// the constructors, events and nested types the runtime would look up for the full member list.
        /// </summary>
        private static MemberInfo[] CallableKindsOf(System.Type type, BindingFlags flags)
        {
            try
            {
                MethodInfo[] methods = type.GetMethods(flags);
                PropertyInfo[] properties = type.GetProperties(flags);
                FieldInfo[] fields = type.GetFields(flags);
                var members = new MemberInfo[methods.Length + properties.Length + fields.Length];
                System.Array.Copy(methods, 0, members, 0, methods.Length);
                System.Array.Copy(properties, 0, members, methods.Length, properties.Length);
                System.Array.Copy(fields, 0, members, methods.Length + properties.Length, fields.Length);
                return members;
            }
            catch (System.Exception)
            {
                return new MemberInfo[0];
            }
        }

        private static MemberInfo[] MembersOf(System.Type type, BindingFlags flags)
        {
            try
            {
                return type.GetMembers(flags);
            }
            catch (System.Exception)
            {
                return new MemberInfo[0];
            }
        }

        private static bool IsCallable(MethodInfo method, bool declaringIsOpen)
        {
            // Each of these properties asks the runtime again; the attributes once answer several of them.
            if ((method.Attributes & MethodAttributes.Static) != 0)
            {
                return false;
            }
            if (method.IsGenericMethod || declaringIsOpen)
            {
                if (method.IsGenericMethodDefinition || method.ContainsGenericParameters)
                {
                    return false;
                }
            }
            // The runtime's own signature: reading the parameters by reflection would make objects for every
            // parameter of every member, most of which are never called.
            return NativeMethods.HasDispatchableSignature(method.MethodHandle.Value) != 0;
        }

        private static bool IsHidden(MemberInfo member)
        {
            var visible = (ComVisibleAttribute)System.Attribute.GetCustomAttribute(member, typeof(ComVisibleAttribute), true);
            return visible != null && !visible.Value;
        }

        /// <summary>The member's own [DispId], also when it is declared on the member it overrides.</summary>
        private static int? ExplicitId(MemberInfo member)
        {
            var id = (DispIdAttribute)System.Attribute.GetCustomAttribute(member, typeof(DispIdAttribute), true);
            return id == null ? (int?)null : id.Value;
        }

        /// <summary>The callables of one member as an entry of its own (methods, getters, setters).</summary>
        /// <summary><paramref name="declaringIsOpen"/>: the declaring type contains generic parameters.</summary>
        private static DispatchEntry EntryOf(MemberInfo member, int depth, bool declaringIsOpen)
        {
            var entry = new DispatchEntry(member.Name);
            switch (member.MemberType)
            {
                case MemberTypes.Method:
                {
                    var method = (MethodInfo)member;
                    if ((method.Attributes & MethodAttributes.SpecialName) != 0 || !IsCallable(method, declaringIsOpen))
                    {
                        return null;
                    }
                    entry.Methods = new[] { new DispatchCallable(method, depth) };
                    return entry;
                }
                case MemberTypes.Property:
                {
                    var property = (PropertyInfo)member;
                    MethodInfo getter = property.GetGetMethod();
                    MethodInfo setter = property.GetSetMethod();
                    if (getter != null && IsCallable(getter, declaringIsOpen))
                    {
                        entry.Getters = new[] { new DispatchCallable(getter, depth) };
                    }
                    if (setter != null && IsCallable(setter, declaringIsOpen))
                    {
                        entry.Setters = new[] { new DispatchCallable(setter, depth) };
                    }
                    return entry.Getters.Length + entry.Setters.Length == 0 ? null : entry;
                }
                case MemberTypes.Field:
                {
                    var field = (FieldInfo)member;
                    if (field.IsStatic || field.IsLiteral || field.FieldType.IsPointer)
                    {
                        return null;
                    }
                    entry.Getters = new[] { new DispatchCallable(field, false, depth) };
                    if (!field.IsInitOnly)
                    {
                        entry.Setters = new[] { new DispatchCallable(field, true, depth) };
                    }
                    return entry;
                }
                default:
                    return null;
            }
        }

        private void Build(System.Type type)
        {
            bool independent;
            List<Candidate> members = VisibleMembers(type, out independent);
            if (independent)
            {
                var usedIds = new DispatchIdMap(members.Count);
                foreach (Candidate candidate in members)
                {
                    if (candidate.HasId && !candidate.Dropped && !candidate.Invisible)
                    {
                        usedIds.Add(candidate.Id);
                    }
                }
                int next = FirstAssignedId;
                foreach (Candidate candidate in members)
                {
                    if (candidate.Dropped || candidate.Invisible)
                    {
                        continue;
                    }
                    int id = candidate.Id;
                    if (!candidate.HasId)
                    {
                        while (usedIds.Contains(next))
                        {
                            next++;
                        }
                        id = next++;
                    }
                    m_members.Add(candidate.Entry);
                    m_entries.Set(id, candidate.Entry);
                    m_idsByName.Add(candidate.Member.Name, id);
                }
            }
            else
            {
                Number(members);
            }

            // DISPID_VALUE falls back on the type's default member (an indexer such as Item or Chars).
            if (!m_entries.Contains(HResults.DISPID_VALUE))
            {
                var defaultMember = (System.Reflection.DefaultMemberAttribute)System.Attribute.GetCustomAttribute(
                    type, typeof(System.Reflection.DefaultMemberAttribute), true);
                int id;
                if (defaultMember != null && TryGetId(defaultMember.MemberName, out id))
                {
                    m_entries.Set(HResults.DISPID_VALUE, m_entries.Get(id));
                }
            }
        }

        /// <summary>
        /// Numbers members in order: [DispId] numbers as given, the others from 0x60020000 upward per name,
        /// and one more number for each name used by members with different numbers.
        /// </summary>
        private void Number(List<Candidate> members)
        {
            var numberedIds = new int[members.Count];
            var numberedEntries = new List<DispatchEntry>();
            var unnumbered = new List<DispatchEntry>();
            var usedIds = new DispatchIdMap(members.Count);
            foreach (Candidate candidate in members)
            {
                if (candidate.Dropped || candidate.Invisible)
                {
                    continue;
                }
                MemberInfo member = candidate.Member;
                DispatchEntry entry = candidate.Entry;
                // The member's own callables, before entries sharing a number are merged.
                var own = new DispatchEntry(member.Name);
                own.Methods = entry.Methods;
                own.Getters = entry.Getters;
                own.Setters = entry.Setters;
                m_members.Add(own);
                if (candidate.HasId)
                {
                    numberedIds[numberedEntries.Count] = candidate.Id;
                    numberedEntries.Add(entry);
                    usedIds.Add(candidate.Id);
                }
                else
                {
                    unnumbered.Add(entry);
                }
            }

            var idsPerName = new Dictionary<string, DispatchIdMap>(FoldedNames.Instance);
            for (int k = 0; k < numberedEntries.Count; k++)
            {
                AddEntry(numberedIds[k], numberedEntries[k], idsPerName);
            }
            int next = FirstAssignedId;
            var assigned = new Dictionary<string, object>(FoldedNames.Instance);
            foreach (DispatchEntry entry in unnumbered)
            {
                int id;
                object given;
                if (assigned.TryGetValue(entry.Name, out given))
                {
                    id = (int)given;
                }
                else
                {
                    while (usedIds.Contains(next))
                    {
                        next++;
                    }
                    id = next++;
                    assigned.Add(entry.Name, id);
                    usedIds.Add(id);
                }
                AddEntry(id, entry, idsPerName);
            }

            foreach (var pair in idsPerName)
            {
                if (pair.Value.Count == 1)
                {
                    m_idsByName[pair.Key] = pair.Value.KeyAt(0);
                    continue;
                }
                // One name, several numbers: by name the call chooses among all of them.
                while (usedIds.Contains(next))
                {
                    next++;
                }
                int groupId = next++;
                var group = new DispatchEntry(pair.Key);
                for (int k = 0; k < pair.Value.Count; k++)
                {
                    group.Add((DispatchEntry)m_entries.Get(pair.Value.KeyAt(k)));
                }
                m_entries.Set(groupId, group);
                m_idsByName[pair.Key] = groupId;
            }
        }

        private void AddEntry(int id, DispatchEntry entry, Dictionary<string, DispatchIdMap> idsPerName)
        {
            var existing = (DispatchEntry)m_entries.Get(id);
            if (existing != null)
            {
                existing.Add(entry);
            }
            else
            {
                m_entries.Set(id, entry);
            }
            // The name's numbers in the order first met.
            DispatchIdMap ids;
            if (!idsPerName.TryGetValue(entry.Name, out ids))
            {
                ids = new DispatchIdMap();
                idsPerName.Add(entry.Name, ids);
            }
            ids.Add(id);
        }
    }
}
