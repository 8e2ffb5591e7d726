using System;
using System.Collections.Generic;
using System.Linq;
using Mono.Cecil;

namespace VURurOrodozi.Tools.WrapperGeneration
{
    /// <summary>
    /// The names of wrapper classes: the .NET namespace System.X (or Microsoft.X) becomes VURurOrodozi.X;
    /// a nested type joins its enclosing names with underscores; a generic type is Generic + its name
    /// without the arity mark, the form with the fewest type parameters keeping the plain name and the
    /// others appending their count; the rename table and the collision rule settle the rest.
    /// </summary>
    internal sealed class WrapperNaming
    {
        public const string Root = "VURurOrodozi";

        private readonly RuleTables _tables;
        private readonly HashSet<string> _wrappedAssemblies;
        // Fewest type parameters among the generic types of one mirrored namespace and plain name.
        private readonly Dictionary<string, int> _fewestTypeParameters = new Dictionary<string, int>(StringComparer.Ordinal);
        // Names given by the collision rule, by .NET name.
        private readonly Dictionary<string, string> _suffixed = new Dictionary<string, string>(StringComparer.Ordinal);

        public WrapperNaming(RuleTables tables)
        {
            _tables = tables;
            _wrappedAssemblies = new HashSet<string>(tables.Assemblies.Select(a => a.Name), StringComparer.OrdinalIgnoreCase);
        }

        /// <summary>Takes note of a generic type so that its same-named forms are counted.</summary>
        public void CountArity(TypeDefinition type)
        {
            if (!type.HasGenericParameters || type.DeclaringType != null)
            {
                return;
            }
            string key = GroupKey(type);
            int arity = type.GenericParameters.Count;
            int fewest;
            if (!_fewestTypeParameters.TryGetValue(key, out fewest) || arity < fewest)
            {
                _fewestTypeParameters[key] = arity;
            }
        }

        public void Suffix(TypeDefinition type, string name)
        {
            _suffixed[TypeShapes.DotNetName(type)] = name;
        }

        public static string MirroredNamespace(string dotNetNamespace)
        {
            if (dotNetNamespace == "System" || dotNetNamespace == "Microsoft" || dotNetNamespace.Length == 0)
            {
                return Root;
            }
            foreach (string prefix in new[] { "System.", "Microsoft." })
            {
                if (dotNetNamespace.StartsWith(prefix, StringComparison.Ordinal))
                {
                    return Root + "." + dotNetNamespace.Substring(prefix.Length);
                }
            }
            return Root + "." + dotNetNamespace;
        }

        public static string OuterNamespace(TypeDefinition type)
        {
            while (type.DeclaringType != null)
            {
                type = type.DeclaringType;
            }
            return type.Namespace;
        }

        /// <summary>The wrapper's simple name by the naming rules alone, before any hand-written wrapper.</summary>
        public string SimpleName(TypeDefinition type)
        {
            string fixedName;
            if (_tables.Renames.TryGetValue(TypeShapes.DotNetName(type), out fixedName)
                || _suffixed.TryGetValue(TypeShapes.DotNetName(type), out fixedName))
            {
                return fixedName;
            }
            string own = StripArity(type.Name);
            if (type.DeclaringType != null)
            {
                string outer = SimpleName(type.DeclaringType);
                // A nested type of a generic type is generic itself; the prefix stays on the outermost name.
                return outer + "_" + own;
            }
            if (!type.HasGenericParameters)
            {
                return own;
            }
            int fewest;
            int arity = type.GenericParameters.Count;
            bool plain = !_fewestTypeParameters.TryGetValue(GroupKey(type), out fewest) || fewest == arity;
            return "Generic" + own + (plain ? "" : arity.ToString());
        }

        /// <summary>
        /// The full name of the wrapper class of a type, hand-written or generated, or null when the type
        /// has none (enumerations, types outside the wrapped assemblies, the primitive values).
        /// </summary>
        public string WrapperFullName(TypeDefinition type)
        {
            HandWrittenWrapper handWritten;
            if (_tables.HandWritten.TryGetValue(TypeShapes.DotNetName(type), out handWritten))
            {
                return handWritten.Wrapper;
            }
            if (!HasGeneratedWrapper(type))
            {
                return null;
            }
            return MirroredNamespace(OuterNamespace(type)) + "." + SimpleName(type);
        }

        /// <summary>Whether a hand-written class stands for the type (value types left to the helpers have none).</summary>
        public bool HandWrittenHasWrapper(TypeDefinition type)
        {
            HandWrittenWrapper handWritten;
            return _tables.HandWritten.TryGetValue(TypeShapes.DotNetName(type), out handWritten) && handWritten.Wrapper != null;
        }

        /// <summary>Whether the full library wraps the type (selected now or later), by its shape alone.</summary>
        public bool HasGeneratedWrapper(TypeDefinition type)
        {
            if (type.IsEnum || !TypeShapes.IsVisible(type) || _tables.HandWritten.ContainsKey(TypeShapes.DotNetName(type)))
            {
                return false;
            }
            // Obsolete types are left out like obsolete members.
            if (type.Name.StartsWith("<", StringComparison.Ordinal) || SignatureMapping.Inexpressible.Contains(MemberKeys.Of(type))
                || MemberSource.IsObsolete(type))
            {
                return false;
            }
            string ns = OuterNamespace(type);
            if (!(ns == "System" || ns.StartsWith("System.", StringComparison.Ordinal)
                  || ns.StartsWith("Microsoft.", StringComparison.Ordinal)))
            {
                return false;
            }
            return _wrappedAssemblies.Contains(type.Module.Assembly.Name.Name);
        }

        private static string GroupKey(TypeDefinition type)
        {
            return MirroredNamespace(type.Namespace) + "." + StripArity(type.Name);
        }

        public static string StripArity(string name)
        {
            int tick = name.IndexOf('`');
            return tick < 0 ? name : name.Substring(0, tick);
        }
    }
}
