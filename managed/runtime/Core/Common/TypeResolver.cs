using System.Collections.Concurrent;
using System.Collections.Generic;
using System.Reflection;
using System.Threading;

namespace VURurOrodozi.Common
{
    /// <summary>
    /// Type resolution by name: the platform resolver, three fixed assemblies (ignoring case), the loaded
    /// assemblies and their references, then a parser of generic names whose arguments live where the
    /// platform resolver does not look. Also the type classification that binding and casting ask.
    /// </summary>
    internal static partial class TypeResolver
    {
        internal const string sEmptyTypeListElement = "Type name list has an empty element: \"{0}\"";

        // Found types by name exactly as asked. A name always resolves to the same type until another
        // assembly loads (which may hold an earlier hit), so loading clears the cache; misses are never
        // stored, because a later load can make them resolvable.
        private static readonly ConcurrentDictionary<string, System.Type> s_foundTypes =
            new ConcurrentDictionary<string, System.Type>(System.StringComparer.Ordinal);
        private static int s_assemblyGeneration;

        /// <summary>Counts assembly loads; a fact remembered under one count holds while it stays.</summary>
        internal static int AssemblyGeneration
        {
            get { return Volatile.Read(ref s_assemblyGeneration); }
        }

        /// <summary>Whether the array is a remembered type list, which is never changed.</summary>
        internal static bool IsSharedTypeList(System.Type[] types)
        {
            return s_sharedTypeLists.ContainsKey(types);
        }

        // Fully resolved type-name lists, under the same rule; lists with an unresolved element are not kept.
        private static readonly ConcurrentDictionary<string, System.Type[]> s_foundLists =
            new ConcurrentDictionary<string, System.Type[]>(System.StringComparer.Ordinal);
        private static readonly ConcurrentDictionary<string, System.Type[]> s_foundListsIgnoring =
            new ConcurrentDictionary<string, System.Type[]>(System.StringComparer.Ordinal);

        // The arrays of those lists (by reference): they are never changed, so a lookup may trust them.
        private static readonly ConcurrentDictionary<System.Type[], byte> s_sharedTypeLists =
            new ConcurrentDictionary<System.Type[], byte>();

        static TypeResolver()
        {
            System.AppDomain.CurrentDomain.AssemblyLoad += delegate
            {
                Interlocked.Increment(ref s_assemblyGeneration);
                s_foundTypes.Clear();
                s_foundLists.Clear();
                s_foundListsIgnoring.Clear();
                s_sharedTypeLists.Clear();
            };
        }

        /// <summary>The type of that name, or null (ClrHost.GetType).</summary>
        internal static System.Type GetType(string typeName)
        {
            return GetType(typeName, false);
        }

        /// <summary>
        /// The type of that name; when none is found, null, or with <paramref name="throwError"/> the
        /// error "Type cannot be found: {0}" (which names the nesting limit when that is the cause).
        /// </summary>
        internal static System.Type GetType(string typeName, bool throwError)
        {
            System.Type found = null;
            if (typeName != null && !s_foundTypes.TryGetValue(typeName, out found))
            {
                int generation = Volatile.Read(ref s_assemblyGeneration);
                found = Resolve(typeName);
                if (found != null && generation == Volatile.Read(ref s_assemblyGeneration))
                    s_foundTypes.TryAdd(typeName, found);
            }
            if (found == null && throwError)
                throw NotFound(typeName);
            return found;
        }

        private static System.Type Resolve(string typeName)
        {
            // The platform's resolvers stop reading at a NUL, so "System.Int32\0X" would be found as
            // System.Int32; no type has such a name.
            if (typeName.Length == 0 || typeName.IndexOf('\0') >= 0 || GenericNesting(typeName) > MaxGenericNesting)
                return null;
            string name = typeName;
            if (name.Contains("Version=") && !name.Contains("`"))
            {
                System.Type byFullName = System.Type.GetType(name, false);
                if (byFullName != null)
                    return byFullName;
                int comma = name.IndexOf(',');
                if (comma >= 0)
                    name = name.Substring(0, comma).Trim();
            }
            System.Type type = System.Type.GetType(name, false);
            if (type != null)
                return type;
            type = typeof(int).Assembly.GetType(name, false, true);
            if (type != null)
                return type;
            type = typeof(System.Net.Cookie).Assembly.GetType(name, false, true);
            if (type != null)
                return type;
            type = typeof(ClrHost).Assembly.GetType(name, false, true);
            if (type != null)
                return type;
            type = SearchLoadedAssemblies(name);
            if (type != null)
                return type;
            if (name.Contains("`") && t_genericParserDepth < MaxGenericNesting)
            {
                t_genericParserDepth++;
                try
                {
                    return ParseGenericName(name);
                }
                catch (System.Exception)
                {
                    return null;
                }
                finally
                {
                    t_genericParserDepth--;
                }
            }
            return null;
        }

        private static System.Type SearchLoadedAssemblies(string name)
        {
            System.Reflection.Assembly[] loaded = System.AppDomain.CurrentDomain.GetAssemblies();
            for (int i = loaded.Length - 1; i >= 0; i--)
            {
                System.Type type = loaded[i].GetType(name, false);
                if (type != null)
                    return type;
            }
            foreach (System.Reflection.Assembly assembly in loaded)
            {
                AssemblyName[] references;
                try
                {
                    references = assembly.GetReferencedAssemblies();
                }
                catch (System.Exception)
                {
                    continue; // an assembly built in memory may not list its references
                }
                foreach (AssemblyName reference in references)
                {
                    System.Type type;
                    try
                    {
                        type = System.Reflection.Assembly.Load(reference).GetType(name, false);
                    }
                    catch (System.Exception)
                    {
                        continue;
                    }
                    if (type != null)
                        return type;
                }
            }
            return null;
        }

        /// <summary>
        /// Splits a type-name list: on ";" when present; as one name when it holds "Version=" and
        /// "Culture="; otherwise on the commas that stand outside brackets (a generic name's own commas
        /// stay in it).
        /// </summary>
        internal static string[] SplitTypeNames(string typeNames)
        {
            if (typeNames.IndexOf(';') >= 0)
                return typeNames.Split(';');
            if (typeNames.Contains("Version=") && typeNames.Contains("Culture="))
                return new[] { typeNames };
            var parts = new List<string>();
            int depth = 0;
            int start = 0;
            for (int i = 0; i < typeNames.Length; i++)
            {
                char c = typeNames[i];
                if (c == '[')
                    depth++;
                else if (c == ']' && depth > 0)
                    depth--;
                else if (c == ',' && depth == 0)
                {
                    parts.Add(typeNames.Substring(start, i - start));
                    start = i + 1;
                }
            }
            parts.Add(typeNames.Substring(start));
            return parts.ToArray();
        }

        /// <summary>
        /// The types of a type-name list, one per element in order; null for a null or empty list. With
        /// <paramref name="ignoreErrorIfGenericDelegateTypeNotFound"/>, an unresolvable generic name gives
        /// a null element (member binding then matches it with any delegate parameter). An empty element
        /// is an error.
        /// </summary>
        internal static TypeArray GetTypesFromNames(string typeNames, bool ignoreErrorIfGenericDelegateTypeNotFound)
        {
            if (string.IsNullOrEmpty(typeNames))
                return null;
            // A copy: the caller may change its list, the resolved array may be shared.
            return new TypeArray((System.Type[])ResolveTypeNames(typeNames, ignoreErrorIfGenericDelegateTypeNotFound).Clone());
        }

        /// <summary>
        /// The types of a type-name list (null for a null or empty list). The array may be shared with
        /// other callers: it must not be changed.
        /// </summary>
        internal static System.Type[] ResolveTypeNames(string typeNames, bool ignoreErrorIfGenericDelegateTypeNotFound)
        {
            if (string.IsNullOrEmpty(typeNames))
                return null;
            ConcurrentDictionary<string, System.Type[]> cache =
                ignoreErrorIfGenericDelegateTypeNotFound ? s_foundListsIgnoring : s_foundLists;
            System.Type[] found;
            if (cache.TryGetValue(typeNames, out found))
                return found;
            int generation = Volatile.Read(ref s_assemblyGeneration);
            found = ResolveTypeNamesUncached(typeNames, ignoreErrorIfGenericDelegateTypeNotFound);
            if (System.Array.IndexOf(found, null) < 0 && generation == Volatile.Read(ref s_assemblyGeneration) &&
                cache.TryAdd(typeNames, found))
                s_sharedTypeLists.TryAdd(found, 0);
            return found;
        }

        private static System.Type[] ResolveTypeNamesUncached(string typeNames, bool ignoreErrorIfGenericDelegateTypeNotFound)
        {
            string[] names = SplitTypeNames(typeNames);
            var types = new System.Type[names.Length];
            for (int i = 0; i < names.Length; i++)
            {
                string name = names[i].Trim();
                if (name.Length == 0)
                    throw new System.ArgumentException(string.Format(sEmptyTypeListElement, typeNames));
                bool mayBeNull = ignoreErrorIfGenericDelegateTypeNotFound && name.Contains("`");
                types[i] = GetType(name, !mayBeNull);
            }
            return types;
        }

        /// <summary>The types of a list, with every name that cannot be resolved left null; never raises.</summary>
        internal static TypeArray TryGetTypesFromNames(string typeNames)
        {
            if (string.IsNullOrEmpty(typeNames))
                return null;
            string[] names = SplitTypeNames(typeNames);
            var types = new System.Type[names.Length];
            for (int i = 0; i < names.Length; i++)
            {
                try
                {
                    types[i] = GetType(names[i].Trim(), false);
                }
                catch (System.Exception)
                {
                    types[i] = null;
                }
            }
            return new TypeArray(types);
        }

        /// <summary>ClrHost.GetTypes.</summary>
        internal static TypeArray GetTypes(string typeNames)
        {
            return GetTypesFromNames(typeNames, false);
        }

        /// <summary>The assembly wrapper of the type's assembly, or null when the type is not found.</summary>
        internal static Reflection.Assembly GetTypeAssembly(string typeName)
        {
            System.Type type = GetType(typeName, false);
            return type == null ? null : new Reflection.Assembly(type.Assembly);
        }

        /// <summary>ClrHost.GetAssembly.</summary>
        internal static Reflection.Assembly GetAssembly(string typeName)
        {
            return GetTypeAssembly(typeName);
        }

        /// <summary>The type for a type code; codes without a type of their own give System.Object.</summary>
        internal static System.Type GetTypeFromTypeCode(System.TypeCode typeKind)
        {
            switch (typeKind)
            {
                case System.TypeCode.Boolean: return typeof(bool);
                case System.TypeCode.Char: return typeof(char);
                case System.TypeCode.SByte: return typeof(sbyte);
                case System.TypeCode.Byte: return typeof(byte);
                case System.TypeCode.Int16: return typeof(short);
                case System.TypeCode.UInt16: return typeof(ushort);
                case System.TypeCode.Int32: return typeof(int);
                case System.TypeCode.UInt32: return typeof(uint);
                case System.TypeCode.Int64: return typeof(long);
                case System.TypeCode.UInt64: return typeof(ulong);
                case System.TypeCode.Single: return typeof(float);
                case System.TypeCode.Double: return typeof(double);
                case System.TypeCode.Decimal: return typeof(decimal);
                case System.TypeCode.DateTime: return typeof(System.DateTime);
                case System.TypeCode.String: return typeof(string);
                default: return typeof(object);
            }
        }

        internal static System.Type GetType(System.TypeCode typeKind)
        {
            return GetTypeFromTypeCode(typeKind);
        }

        /// <summary>The integers, floating types, bool, string, DateTime, object, Enum, void, enumerations and pointers.</summary>
        internal static bool IsInbuiltType(System.Type type)
        {
            if (type == null)
                return false;
            if (type.IsEnum)
                return true;
            return type == typeof(int) || type == typeof(bool) || type == typeof(System.DateTime) ||
                   type == typeof(byte) || type == typeof(short) || type == typeof(long) ||
                   type == typeof(object) || type == typeof(sbyte) || type == typeof(float) ||
                   type == typeof(string) || type == typeof(uint) || type == typeof(ushort) ||
                   type == typeof(ulong) || type == typeof(double) || type == typeof(System.Enum) ||
                   type == typeof(void) || type == typeof(System.IntPtr) || type == typeof(System.UIntPtr);
        }

        /// <summary>Whether the type's namespace begins with the library's root namespace.</summary>
        internal static bool IsClrLibraryType(System.Type type)
        {
            string ns = type == null ? null : type.Namespace;
            return ns != null && ns.StartsWith(typeof(ClrHost).Namespace, System.StringComparison.Ordinal);
        }

        internal static bool IsAssignableFromIClrObject(System.Type type)
        {
            if (type == null)
                return false;
            if (typeof(IClrObject).IsAssignableFrom(type))
                return true;
            foreach (System.Type face in type.GetInterfaces())
            {
                if (string.Equals(face.Name, "IClrObject", System.StringComparison.OrdinalIgnoreCase))
                    return true;
            }
            return false;
        }

        internal static bool IsDelegate(System.Type type)
        {
            return type != null && typeof(System.Delegate).IsAssignableFrom(type);
        }

        internal static bool IsEventArgs(System.Type type)
        {
            return type != null && typeof(System.EventArgs).IsAssignableFrom(type);
        }
    }
}
