using System;
using System.Collections.Generic;
using System.Linq;
using System.Reflection;

namespace VURurOrodozi.Tools.WrapperGeneration
{
    /// <summary>
    /// The order in which the platform's reflection lists a type's public members, taken from Mono's
    /// implementation assemblies (the reference assemblies list members alphabetically). Each list maps a
    /// member key to its position; a member of the reference assembly that the implementation lacks has no
    /// position and goes after the others.
    /// </summary>
    internal sealed class ImplementationOrder
    {
        private const BindingFlags Instance = BindingFlags.Public | BindingFlags.Instance;
        private const BindingFlags DeclaredStatic = BindingFlags.Public | BindingFlags.Static | BindingFlags.DeclaredOnly;

        private readonly Dictionary<string, Assembly> _assemblies = new Dictionary<string, Assembly>(StringComparer.Ordinal);

        public sealed class MemberOrder
        {
            public Dictionary<string, int> Properties = new Dictionary<string, int>(StringComparer.Ordinal);
            public Dictionary<string, int> Fields = new Dictionary<string, int>(StringComparer.Ordinal);
            public Dictionary<string, int> Events = new Dictionary<string, int>(StringComparer.Ordinal);
            public Dictionary<string, int> Methods = new Dictionary<string, int>(StringComparer.Ordinal);
            public bool Found;
        }

        /// <summary>
        /// The implementation type of a reference type, by the reference assembly's full name and the type's
        /// .NET name; null when Mono lacks it.
        /// </summary>
        public System.Type Find(string assemblyFullName, string dotNetName)
        {
            Assembly assembly;
            if (!_assemblies.TryGetValue(assemblyFullName, out assembly))
            {
                try
                {
                    assembly = Assembly.Load(assemblyFullName);
                }
                catch (System.IO.IOException)
                {
                    assembly = null;
                }
                _assemblies[assemblyFullName] = assembly;
            }
            return assembly == null ? null : assembly.GetType(dotNetName, false);
        }

        public MemberOrder OfInstanceMembers(System.Type type)
        {
            return Read(type, Instance);
        }

        public MemberOrder OfDeclaredStatics(System.Type type)
        {
            return Read(type, DeclaredStatic);
        }

        private static MemberOrder Read(System.Type type, BindingFlags flags)
        {
            var order = new MemberOrder();
            if (type == null)
            {
                return order;
            }
            order.Found = true;
            Number(type.GetProperties(flags).Select(MemberKeys.Of), order.Properties);
            Number(type.GetFields(flags).Select(f => f.Name), order.Fields);
            Number(type.GetEvents(flags).Select(e => e.Name), order.Events);
            Number(type.GetMethods(flags).Select(MemberKeys.Of), order.Methods);
            return order;
        }

        private static void Number(IEnumerable<string> keys, Dictionary<string, int> positions)
        {
            foreach (string key in keys)
            {
                if (!positions.ContainsKey(key))
                {
                    positions.Add(key, positions.Count);
                }
            }
        }
    }
}
