using System;
using System.Collections.Generic;
using System.Linq;
using Mono.Cecil;

namespace VURurOrodozi.Tools.WrapperGeneration
{
    /// <summary>
    /// Builds the wrapper model: which classes exist, what they are called, which members they have and the
    /// dispatch identifier of each. Member sets and shapes come from the reference assemblies; the order that
    /// the numbers follow comes from the implementation assemblies (reflection for members, metadata for the
    /// interfaces a type implements).
    /// </summary>
    internal sealed class ModelBuilder
    {
        private readonly RuleTables _tables;
        private readonly AssemblyFolder _reference;
        private readonly AssemblyFolder _implementationMetadata;
        private readonly WrapperNaming _naming;
        private readonly SignatureMapping _mapping;
        private readonly ImplementationOrder _order = new ImplementationOrder();
        private readonly MemberSource _members;

        public int MembersMissingFromImplementation;
        public int InexpressibleMembers;    // members with a value no automation call carries, left out
        public int TypesMissingFromImplementation;
        public List<string> Collisions = new List<string>();

        public SignatureMapping Mapping
        {
            get { return _mapping; }
        }

        private readonly Dictionary<string, bool> _inMono = new Dictionary<string, bool>(StringComparer.Ordinal);

        /// <summary>Whether Mono's implementation assemblies have the type at all.</summary>
        public bool IsInMono(TypeDefinition type)
        {
            string key = type.Module.Assembly.Name.FullName + "|" + TypeShapes.DotNetName(type);
            bool found;
            if (!_inMono.TryGetValue(key, out found))
            {
                found = _order.Find(type.Module.Assembly.Name.FullName, TypeShapes.DotNetName(type)) != null;
                _inMono[key] = found;
            }
            return found;
        }

        public ModelBuilder(RuleTables tables, AssemblyFolder reference, AssemblyFolder implementationMetadata)
        {
            _tables = tables;
            _reference = reference;
            _implementationMetadata = implementationMetadata;
            _naming = new WrapperNaming(tables);
            _mapping = new SignatureMapping(_naming);
            _members = new MemberSource();
        }

        /// <summary>The enumerations of the selected assemblies: no wrapper, but a typed array each.</summary>
        public List<KeyValuePair<string, string>> Enumerations = new List<KeyValuePair<string, string>>();

        public List<WrapperClass> Build()
        {
            var types = new List<TypeDefinition>();
            foreach (WrappedAssembly wrapped in _tables.Assemblies.Where(a => a.Selected))
            {
                AssemblyDefinition assembly = _reference.Find(wrapped.Name);
                if (assembly == null)
                {
                    throw new InvalidOperationException("the reference assembly " + wrapped.Name + " is missing");
                }
                foreach (TypeDefinition type in AllTypes(assembly.MainModule))
                {
                    if (TypeShapes.IsVisible(type))
                    {
                        _naming.CountArity(type);
                        types.Add(type);
                    }
                }
            }
            List<Planned> plan = Plan(types);
            SettleCollisions(plan);
            foreach (TypeDefinition enumeration in types.Where(t => t.IsEnum))
            {
                Enumerations.Add(new KeyValuePair<string, string>(MemberKeys.Of(enumeration),
                    _mapping.Map(new ArrayType(enumeration)).Name));
            }
            var classes = new List<WrapperClass>();
            foreach (Planned planned in plan)
            {
                WrapperClass wrapper = Describe(planned);
                Numbering.Apply(wrapper, _tables.Deviations.Where(d => d.ClassName == wrapper.FullName));
                classes.Add(wrapper);
            }
            return classes;
        }

        /// <summary>A wrapper class to be described: its type, its kind and its name.</summary>
        private sealed class Planned
        {
            public TypeDefinition Type;
            public string Kind;
            public string HandWrittenName;  // the hand-written class that stands for this one, described only

            public string Name(WrapperNaming naming)
            {
                if (HandWrittenName != null)
                {
                    return HandWrittenName.Substring(HandWrittenName.LastIndexOf('.') + 1);
                }
                string name = naming.SimpleName(Type);
                return Kind == WrapperKinds.Helper ? name + "Helper" : name;
            }

            public string Namespace
            {
                get
                {
                    return HandWrittenName != null ? HandWrittenName.Substring(0, HandWrittenName.LastIndexOf('.'))
                        : WrapperNaming.MirroredNamespace(WrapperNaming.OuterNamespace(Type));
                }
            }
        }

        private List<Planned> Plan(List<TypeDefinition> types)
        {
            var plan = new List<Planned>();
            foreach (TypeDefinition type in types)
            {
                HandWrittenWrapper handWritten;
                bool wrapperIsHandWritten = _tables.HandWritten.TryGetValue(TypeShapes.DotNetName(type), out handWritten);
                if (type.IsEnum || (!wrapperIsHandWritten && !_naming.HasGeneratedWrapper(type)))
                {
                    continue;
                }
                // A hand-written class is described too (marked so), for the tests to hold its numbers
                // against the rule; a value type left to the helper family has no class at all.
                string handWrittenName = wrapperIsHandWritten ? handWritten.Wrapper : null;
                if (wrapperIsHandWritten && handWrittenName == null)
                {
                    continue;
                }
                if (TypeShapes.IsDelegate(type))
                {
                    // Generic delegates belong to the family of generic delegate wrappers: named and
                    // described here, written by that family.
                    if (!wrapperIsHandWritten)
                    {
                        plan.Add(new Planned
                        {
                            Type = type,
                            Kind = type.HasGenericParameters ? WrapperKinds.GenericDelegate : WrapperKinds.Delegate,
                        });
                    }
                    continue;
                }
                if (TypeShapes.IsStaticClass(type))
                {
                    plan.Add(new Planned { Type = type, Kind = WrapperKinds.StaticType, HandWrittenName = handWrittenName });
                    continue;
                }
                string kind = type.HasGenericParameters ? WrapperKinds.Generic
                    : type.IsInterface ? WrapperKinds.Interface
                    : type.IsValueType ? WrapperKinds.Structure : WrapperKinds.Class;
                plan.Add(new Planned { Type = type, Kind = kind, HandWrittenName = handWrittenName });
                bool helperIsHandWritten = wrapperIsHandWritten && handWritten.HelperIsHandWritten;
                if (!type.IsInterface && !type.HasGenericParameters && !helperIsHandWritten && _members.HasDeclaredStatics(type))
                {
                    plan.Add(new Planned { Type = type, Kind = WrapperKinds.Helper });
                }
            }
            return plan;
        }

        /// <summary>
        /// Two types whose wrappers would share a full name (or a name that is a namespace of the library):
        /// the one that comes later in the assembly order takes an underscore and the last segment of its
        /// .NET namespace. The fixed renames have been applied already and are never changed here.
        /// </summary>
        private void SettleCollisions(List<Planned> plan)
        {
            var namespaces = new HashSet<string>(StringComparer.Ordinal);
            foreach (Planned planned in plan)
            {
                string ns = planned.Namespace;
                for (int dot = ns.Length; dot > 0; dot = ns.LastIndexOf('.', dot - 1))
                {
                    namespaces.Add(ns.Substring(0, dot));
                }
            }
            var taken = new Dictionary<string, Planned>(StringComparer.Ordinal);
            foreach (HandWrittenWrapper handWritten in _tables.HandWritten.Values.Where(h => h.Wrapper != null))
            {
                taken[handWritten.Wrapper] = null;
            }
            foreach (Planned planned in plan.Where(p => p.HandWrittenName == null))
            {
                string fullName = planned.Namespace + "." + planned.Name(_naming);
                Planned holder;
                if (!taken.TryGetValue(fullName, out holder) && !namespaces.Contains(fullName))
                {
                    taken.Add(fullName, planned);
                    continue;
                }
                if (planned.Kind == WrapperKinds.Helper)
                {
                    // A helper follows its type's name; the type that clashes with it moves instead.
                    throw new InvalidOperationException("the helper " + fullName + " clashes with another wrapper; add a rename");
                }
                string ns = WrapperNaming.OuterNamespace(planned.Type);
                string suffixed = _naming.SimpleName(planned.Type) + "_" + ns.Substring(ns.LastIndexOf('.') + 1);
                _naming.Suffix(planned.Type, suffixed);
                string newName = planned.Namespace + "." + planned.Name(_naming);
                Collisions.Add(TypeShapes.DotNetName(planned.Type) + " -> " + newName + " (clashes with " +
                               (holder == null ? "a hand-written class or a namespace" : TypeShapes.DotNetName(holder.Type)) + ")");
                taken[newName] = planned;
            }
        }

        private WrapperClass Describe(Planned planned)
        {
            TypeDefinition type = planned.Type;
            var wrapper = new WrapperClass
            {
                Namespace = planned.Namespace,
                Name = planned.Name(_naming),
                Kind = planned.Kind,
                DotNetType = MemberKeys.Of(type),
                Type = type,
                Assembly = type.Module.Assembly.Name.Name,
            };
            if (planned.HandWrittenName != null)
            {
                wrapper.Note = "hand-written";
            }
            else if (_tables.Renames.ContainsKey(TypeShapes.DotNetName(type)))
            {
                wrapper.Note = "renamed";
            }
            else if (Collisions.Any(c => c.StartsWith(TypeShapes.DotNetName(type) + " -> ", StringComparison.Ordinal)))
            {
                wrapper.Note = "suffixed";
            }
            System.Type implementation = _order.Find(type.Module.Assembly.Name.FullName, TypeShapes.DotNetName(type));
            if (implementation == null)
            {
                TypesMissingFromImplementation++;
                wrapper.Note = (wrapper.Note.Length > 0 ? wrapper.Note + "," : "") + "absent-from-mono";
            }
            var members = new MemberWriter(_mapping, wrapper.Members);
            switch (planned.Kind)
            {
                case WrapperKinds.Delegate:
                case WrapperKinds.GenericDelegate:
                    members.DelegateInvoke(type);
                    break;
                case WrapperKinds.Helper:
                case WrapperKinds.StaticType:
                    AddStatics(members, type, implementation);
                    break;
                case WrapperKinds.Interface:
                    AddInterfaceMembers(members, type);
                    members.Common();
                    break;
                default:
                    if (planned.Kind == WrapperKinds.Generic)
                    {
                        members.TypeArguments(type.GenericParameters.Count);
                    }
                    if (type.IsInterface)
                    {
                        AddInterfaceMembers(members, type);
                    }
                    else
                    {
                        AddInstanceMembers(members, type, implementation);
                    }
                    members.Common();
                    break;
            }
            InexpressibleMembers += members.Skipped;
            return wrapper;
        }

        private void AddInstanceMembers(MemberWriter members, TypeDefinition type, System.Type implementation)
        {
            ImplementationOrder.MemberOrder order = _order.OfInstanceMembers(implementation);
            MemberSource.Flattened flat = _members.Instance(type);
            members.Properties(Sorted(flat.Properties, MemberKeys.Of, order.Properties));
            members.Fields(Sorted(flat.Fields, f => f.Name, order.Fields));
            members.Events(Sorted(flat.Events, e => e.Name, order.Events), false);
            members.Methods(Sorted(flat.Methods, MemberKeys.Of, order.Methods), false);
            AddAccessors(members, type);
        }

        private void AddStatics(MemberWriter members, TypeDefinition type, System.Type implementation)
        {
            ImplementationOrder.MemberOrder order = _order.OfDeclaredStatics(implementation);
            MemberSource.Flattened statics = _members.DeclaredStatics(type);
            members.Properties(Sorted(statics.Properties, MemberKeys.Of, order.Properties));
            members.Fields(Sorted(statics.Fields, f => f.Name, order.Fields));
            members.Events(Sorted(statics.Events, e => e.Name, order.Events), true);
            members.Methods(Sorted(statics.Methods, MemberKeys.Of, order.Methods), true);
        }

        /// <summary>
        /// An interface wrapper has the members that reflection lists for the interface, which are its own
        /// (not those of the interfaces it extends); the accessors name the extended interfaces in metadata
        /// order.
        /// </summary>
        private void AddInterfaceMembers(MemberWriter members, TypeDefinition type)
        {
            System.Type implementation = _order.Find(type.Module.Assembly.Name.FullName, TypeShapes.DotNetName(type));
            ImplementationOrder.MemberOrder order = _order.OfInstanceMembers(implementation);
            members.Properties(Sorted(type.Properties.ToList(), MemberKeys.Of, order.Properties));
            members.Events(Sorted(type.Events.ToList(), e => e.Name, order.Events), false);
            members.Methods(Sorted(type.Methods.Where(m => !m.IsSpecialName && !m.IsStatic).ToList(), MemberKeys.Of, order.Methods), false);
            bool generic = type.HasGenericParameters;
            foreach (TypeDefinition extended in BaseFirst(new[] { type }, generic).Where(i => i != type))
            {
                if (HasAccessorWrapper(extended, generic))
                {
                    members.Accessor(AccessorName(extended), _naming.WrapperFullName(extended), extended);
                }
            }
        }

        /// <summary>
        /// As&lt;Base&gt;() for the immediate base class when it has a wrapper (never Object or ValueType), then
        /// As&lt;Interface&gt;() for each implemented interface that has one: the classes from Object down, each
        /// class's interfaces in Mono's metadata order.
        /// Constructed generic interfaces have accessors in generic wrappers only (AsGenericIList); a closed
        /// construction such as IComparable&lt;Version&gt; gets none.
        /// </summary>
        private void AddAccessors(MemberWriter members, TypeDefinition type)
        {
            bool generic = type.HasGenericParameters;
            TypeDefinition baseType = type.BaseType == null ? null : TypeShapes.TryResolve(type.BaseType);
            if (baseType != null && !IsRootClass(baseType) && HasAccessorWrapper(baseType, generic))
            {
                members.Accessor(AccessorName(baseType), _naming.WrapperFullName(baseType), baseType);
                members.MarkLastAsBaseAccessor();
            }
            List<TypeDefinition> chain = TypeShapes.ClassChain(type);
            var declared = new HashSet<string>(BaseFirst(chain.SelectMany(level => Implemented(level, generic)), generic)
                .Select(MemberKeys.Of), StringComparer.Ordinal);
            var implementationChain = new List<TypeDefinition>();
            foreach (TypeDefinition level in chain)
            {
                implementationChain.Insert(0, ImplementationMetadata(level) ?? level);
            }
            var emitted = new HashSet<string>(StringComparer.Ordinal);
            foreach (TypeDefinition implemented in BaseFirst(implementationChain.SelectMany(level => Implemented(level, generic)), generic))
            {
                string key = MemberKeys.Of(implemented);
                if (declared.Contains(key) && emitted.Add(key))
                {
                    AddInterfaceAccessor(members, chain, key, generic);
                }
            }
            // Interfaces the reference assembly declares and Mono's implementation does not, last.
            foreach (string key in declared.Where(k => !emitted.Contains(k)).OrderBy(k => k, StringComparer.Ordinal))
            {
                MembersMissingFromImplementation++;
                AddInterfaceAccessor(members, chain, key, generic);
            }
        }

        private void AddInterfaceAccessor(MemberWriter members, List<TypeDefinition> chain, string key, bool generic)
        {
            TypeDefinition implemented = BaseFirst(chain.SelectMany(level => Implemented(level, generic)), generic)
                .First(i => MemberKeys.Of(i) == key);
            if (HasAccessorWrapper(implemented, generic))
            {
                members.Accessor(AccessorName(implemented), _naming.WrapperFullName(implemented), implemented);
            }
        }

        /// <summary>The interfaces a type lists in its own metadata, as definitions.</summary>
        private static IEnumerable<TypeDefinition> Implemented(TypeDefinition type, bool withGeneric)
        {
            return type.Interfaces.Where(i => withGeneric || !(i.InterfaceType is GenericInstanceType))
                .Select(i => TypeShapes.TryResolve(i.InterfaceType)).Where(i => i != null);
        }

        private bool HasAccessorWrapper(TypeDefinition type, bool generic)
        {
            return (generic || !type.HasGenericParameters) && TypeShapes.IsVisible(type) && _naming.WrapperFullName(type) != null;
        }

        private static bool IsRootClass(TypeDefinition type)
        {
            string name = type.FullName;
            return name == "System.Object" || name == "System.ValueType";
        }

        /// <summary>
        /// The accessor of a type: As + its .NET name; an interface named _X gives AsIX; a generic type
        /// gives As + its generic wrapper's name.
        /// </summary>
        private string AccessorName(TypeDefinition type)
        {
            if (type.HasGenericParameters)
            {
                return "As" + _naming.SimpleName(type);
            }
            string name = type.Name;
            return name.StartsWith("_", StringComparison.Ordinal) ? "AsI" + name.Substring(1) : "As" + name;
        }

        /// <summary>
        /// Interfaces in the given (metadata) order without repeats, each followed by any interface it extends
        /// that the metadata did not list already.
        /// </summary>
        private static List<TypeDefinition> BaseFirst(IEnumerable<TypeDefinition> interfaces, bool withGeneric)
        {
            var result = new List<TypeDefinition>();
            var seen = new HashSet<string>(StringComparer.Ordinal);
            foreach (TypeDefinition i in interfaces)
            {
                Visit(i, result, seen, withGeneric);
            }
            return result;
        }

        private static void Visit(TypeDefinition type, List<TypeDefinition> result, HashSet<string> seen, bool withGeneric)
        {
            if (!seen.Add(MemberKeys.Of(type)))
            {
                return;
            }
            result.Add(type);
            foreach (TypeDefinition extended in Implemented(type, withGeneric))
            {
                Visit(extended, result, seen, withGeneric);
            }
        }

        /// <summary>Mono's own metadata of a reference type (for the order of its interfaces).</summary>
        private TypeDefinition ImplementationMetadata(TypeDefinition referenceType)
        {
            AssemblyDefinition assembly = _implementationMetadata.Find(referenceType.Module.Assembly.Name.Name);
            if (assembly == null)
            {
                return null;
            }
            string name = MemberKeys.Of(referenceType);
            TypeDefinition found = assembly.MainModule.GetType(name);
            if (found == null)
            {
                ExportedType exported = assembly.MainModule.ExportedTypes.FirstOrDefault(e => e.FullName == name);
                found = exported == null ? null : TypeShapes.TryResolveExported(exported);
            }
            return found;
        }

        /// <summary>Reference members in implementation order; those Mono lacks follow in reference order.</summary>
        private List<T> Sorted<T>(List<T> members, Func<T, string> key, Dictionary<string, int> positions)
        {
            var result = members.Select((m, index) =>
            {
                int position;
                bool found = positions.TryGetValue(key(m), out position);
                return new { Member = m, Position = found ? position : int.MaxValue, Index = index };
            }).OrderBy(e => e.Position).ThenBy(e => e.Index).Select(e => e.Member).ToList();
            if (positions.Count > 0)
            {
                MembersMissingFromImplementation += members.Count(m => !positions.ContainsKey(key(m)));
            }
            return result;
        }

        private static IEnumerable<TypeDefinition> AllTypes(ModuleDefinition module)
        {
            var stack = new Stack<TypeDefinition>(module.Types.Reverse());
            while (stack.Count > 0)
            {
                TypeDefinition type = stack.Pop();
                yield return type;
                foreach (TypeDefinition nested in type.NestedTypes.Reverse())
                {
                    stack.Push(nested);
                }
            }
        }
    }
}
