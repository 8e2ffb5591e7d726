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

        private readonly Dictionary<int, DispatchEntry> m_entries = new Dictionary<int, DispatchEntry>();
        private readonly Dictionary<string, int> m_idsByName =
            new Dictionary<string, int>(System.StringComparer.OrdinalIgnoreCase);
        private readonly Dictionary<string, List<DispatchCallable>> m_callablesByName =
            new Dictionary<string, List<DispatchCallable>>(System.StringComparer.OrdinalIgnoreCase);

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
            DispatchEntry entry;
            return m_entries.TryGetValue(dispid, out entry) ? entry : null;
        }

        private const int LowestDirectId = -16;
        private const int DirectIdCount = 1040;

        private DispatchEntry[] m_lowEntries = new DispatchEntry[0];
        private DispatchEntry[] m_assignedEntries = new DispatchEntry[0];

        private void BuildDirectLookups()
        {
            int maxAssigned = -1;
            foreach (int id in m_entries.Keys)
            {
                if (id >= FirstAssignedId && id - FirstAssignedId < 65536)
                {
                    maxAssigned = System.Math.Max(maxAssigned, id - FirstAssignedId);
                }
            }
            var low = new DispatchEntry[DirectIdCount];
            var assigned = new DispatchEntry[maxAssigned + 1];
            foreach (var pair in m_entries)
            {
                uint l = unchecked((uint)(pair.Key - LowestDirectId));
                if (l < (uint)low.Length)
                {
                    low[l] = pair.Value;
                }
                uint a = unchecked((uint)(pair.Key - FirstAssignedId));
                if (a < (uint)assigned.Length)
                {
                    assigned[a] = pair.Value;
                }
            }
            m_lowEntries = low;
            m_assignedEntries = assigned;
        }

        public bool TryGetId(string name, out int dispid)
        {
            return m_idsByName.TryGetValue(name, out dispid);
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
                slots[i] = new NameSlot { Name = pair.Key, Hash = hash, Id = pair.Value };
            }
            m_nameSlots = slots;
        }

        /// <summary>The position of a named parameter among the members called <paramref name="member"/>; -1 if none.</summary>
        public int FindParameter(string member, string parameter)
        {
            List<DispatchCallable> callables;
            if (!m_callablesByName.TryGetValue(member, out callables))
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

        private static bool IsVisible(System.Type type)
        {
            return type.IsVisible;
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

        /// <summary>
        /// The public members a native caller sees. A non-public type shows what its nearest public base
        /// type and its public interfaces offer, as a platform interop client would see it.
        /// </summary>
        private static List<MemberInfo> VisibleMembers(System.Type type)
        {
            var members = new List<MemberInfo>();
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
            MemberInfo[] own = WithoutHiddenMembers(MembersOf(visible, flags));
            System.Array.Sort(own, CompareByDeclaration);
            members.AddRange(own);
            if (visible != type)
            {
                var names = new HashSet<string>(System.StringComparer.OrdinalIgnoreCase);
                foreach (MemberInfo m in own)
                {
                    names.Add(m.Name);
                }
                foreach (System.Type face in type.GetInterfaces())
                {
                    if (!IsVisible(face))
                    {
                        continue;
                    }
                    MemberInfo[] faceMembers = MembersOf(face, flags);
                    System.Array.Sort(faceMembers, CompareByDeclaration);
                    foreach (MemberInfo m in faceMembers)
                    {
                        if (!names.Contains(m.Name))
                        {
                            members.Add(m);
                        }
                    }
                }
            }
            return members;
        }

        /// <summary>
        /// Drops the base-class members that a more derived member hides by name and signature (C# `new`
        /// or override): reflection lists both, but a caller of the derived type only ever reaches the
        /// derived one, so the hidden member must neither answer a call nor share the name's identifier.
        /// </summary>
        private static MemberInfo[] WithoutHiddenMembers(MemberInfo[] members)
        {
            var byName = new Dictionary<string, List<int>>(System.StringComparer.Ordinal);
            for (int i = 0; i < members.Length; i++)
            {
                List<int> sameName;
                if (!byName.TryGetValue(members[i].Name, out sameName))
                {
                    sameName = new List<int>();
                    byName.Add(members[i].Name, sameName);
                }
                sameName.Add(i);
            }
            var hidden = new bool[members.Length];
            bool any = false;
            foreach (List<int> sameName in byName.Values)
            {
                if (sameName.Count < 2)
                {
                    continue;
                }
                foreach (int i in sameName)
                {
                    foreach (int j in sameName)
                    {
                        if (i != j && Hides(members[j], members[i]))
                        {
                            hidden[i] = true;
                            any = true;
                            break;
                        }
                    }
                }
            }
            if (!any)
            {
                return members;
            }
            var kept = new List<MemberInfo>(members.Length);
            for (int i = 0; i < members.Length; i++)
            {
                if (!hidden[i])
                {
                    kept.Add(members[i]);
                }
            }
            return kept.ToArray();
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

        /// <summary>Metadata order: base types first, then declaration order within a type.</summary>
        private static int CompareByDeclaration(MemberInfo a, MemberInfo b)
        {
            int byDepth = DepthOf(a.DeclaringType).CompareTo(DepthOf(b.DeclaringType));
            if (byDepth != 0)
            {
                return byDepth;
            }
            int byType = string.CompareOrdinal(a.DeclaringType.FullName, b.DeclaringType.FullName);
            return byType != 0 ? byType : a.MetadataToken.CompareTo(b.MetadataToken);
        }

        private static bool IsCallable(MethodInfo method)
        {
            if (method.IsStatic || method.IsGenericMethodDefinition || method.ContainsGenericParameters)
            {
                return false;
            }
            if (method.ReturnType.IsPointer || method.ReturnType.IsByRef)
            {
                return false;
            }
            foreach (ParameterInfo p in method.GetParameters())
            {
                System.Type t = p.ParameterType.IsByRef ? p.ParameterType.GetElementType() : p.ParameterType;
                if (t.IsPointer || t.IsByRef)
                {
                    return false;
                }
            }
            return true;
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
        private static DispatchEntry EntryOf(MemberInfo member)
        {
            var entry = new DispatchEntry(member.Name);
            int depth = DepthOf(member.DeclaringType);
            switch (member.MemberType)
            {
                case MemberTypes.Method:
                {
                    var method = (MethodInfo)member;
                    if (method.IsSpecialName || !IsCallable(method))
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
                    if (getter != null && IsCallable(getter))
                    {
                        entry.Getters = new[] { new DispatchCallable(getter, depth) };
                    }
                    if (setter != null && IsCallable(setter))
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
            var numbered = new List<KeyValuePair<int, DispatchEntry>>();
            var unnumbered = new List<DispatchEntry>();
            var usedIds = new HashSet<int>();
            foreach (MemberInfo member in VisibleMembers(type))
            {
                DispatchEntry entry;
                int? id;
                try
                {
                    if (IsHidden(member))
                    {
                        continue;
                    }
                    entry = EntryOf(member);
                    id = entry == null ? null : ExplicitId(member);
                }
                catch (System.Exception)
                {
                    // A member whose signature or attributes cannot be loaded is simply not offered.
                    continue;
                }
                if (entry == null)
                {
                    continue;
                }
                List<DispatchCallable> byName;
                if (!m_callablesByName.TryGetValue(member.Name, out byName))
                {
                    byName = new List<DispatchCallable>();
                    m_callablesByName.Add(member.Name, byName);
                }
                byName.AddRange(entry.All());
                if (id.HasValue)
                {
                    numbered.Add(new KeyValuePair<int, DispatchEntry>(id.Value, entry));
                    usedIds.Add(id.Value);
                }
                else
                {
                    unnumbered.Add(entry);
                }
            }

            var idsPerName = new Dictionary<string, List<int>>(System.StringComparer.OrdinalIgnoreCase);
            foreach (var pair in numbered)
            {
                AddEntry(pair.Key, pair.Value, idsPerName);
            }
            int next = FirstAssignedId;
            var assigned = new Dictionary<string, int>(System.StringComparer.OrdinalIgnoreCase);
            foreach (DispatchEntry entry in unnumbered)
            {
                int id;
                if (!assigned.TryGetValue(entry.Name, out id))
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
                    m_idsByName[pair.Key] = pair.Value[0];
                    continue;
                }
                // One name, several numbers: by name the call chooses among all of them.
                while (usedIds.Contains(next))
                {
                    next++;
                }
                int groupId = next++;
                var group = new DispatchEntry(pair.Key);
                foreach (int id in pair.Value)
                {
                    group.Add(m_entries[id]);
                }
                m_entries[groupId] = group;
                m_idsByName[pair.Key] = groupId;
            }

            // DISPID_VALUE falls back on the type's default member (an indexer such as Item or Chars).
            if (!m_entries.ContainsKey(HResults.DISPID_VALUE))
            {
                var defaultMember = (System.Reflection.DefaultMemberAttribute)System.Attribute.GetCustomAttribute(
                    type, typeof(System.Reflection.DefaultMemberAttribute), true);
                int id;
                if (defaultMember != null && m_idsByName.TryGetValue(defaultMember.MemberName, out id))
                {
                    m_entries[HResults.DISPID_VALUE] = m_entries[id];
                }
            }
        }

        private void AddEntry(int id, DispatchEntry entry, Dictionary<string, List<int>> idsPerName)
        {
            DispatchEntry existing;
            if (m_entries.TryGetValue(id, out existing))
            {
                existing.Add(entry);
            }
            else
            {
                m_entries.Add(id, entry);
            }
            List<int> ids;
            if (!idsPerName.TryGetValue(entry.Name, out ids))
            {
                ids = new List<int>();
                idsPerName.Add(entry.Name, ids);
            }
            if (!ids.Contains(id))
            {
                ids.Add(id);
            }
        }
    }
}
