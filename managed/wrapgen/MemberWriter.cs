using System.Collections.Generic;
using System.Linq;
using Mono.Cecil;

namespace VURurOrodozi.Tools.WrapperGeneration
{
    /// <summary>
    /// Turns .NET members into wrapper members in the order they are given: an object-typed property gets a
    /// ClrObject twin named X_; a method with object parameters gets one overload with ClrObject in each of
    /// those places, and a method that only returns object gets a twin X_ returning ClrObject; each event
    /// becomes six methods (four when its handler has no mirror delegate); generic methods take one leading
    /// Type parameter per type parameter.
    /// </summary>
    internal sealed class MemberWriter
    {
        private const string TypeWrapper = WrapperNaming.Root + ".Type";
        private const string PointerWrapper = WrapperNaming.Root + ".IntPtr";
        private const string DelegateWrapper = WrapperNaming.Root + ".Delegate";
        private const string ClrObject = SignatureMapping.ClrObject;

        private readonly SignatureMapping _mapping;
        private readonly List<WrapperMember> _members;

        public int Skipped;

        public MemberWriter(SignatureMapping mapping, List<WrapperMember> members)
        {
            _mapping = mapping;
            _members = members;
        }

        public void TypeArguments(int count)
        {
            for (int i = 1; i <= count; i++)
            {
                string name = count == 1 ? "T" : "T" + i;
                Add(MemberKinds.Property, name, TypeWrapper + " " + name + " { get; }", "-");
            }
        }

        public void Properties(IEnumerable<PropertyDefinition> properties)
        {
            foreach (PropertyDefinition property in properties)
            {
                MethodDefinition getter = property.GetMethod != null && property.GetMethod.IsPublic ? property.GetMethod : null;
                MethodDefinition setter = property.SetMethod != null && property.SetMethod.IsPublic ? property.SetMethod : null;
                List<ParameterDefinition> index = (property.GetMethod ?? property.SetMethod).Parameters
                    .Take(property.GetMethod != null ? property.GetMethod.Parameters.Count : property.SetMethod.Parameters.Count - 1)
                    .ToList();
                MappedType type = _mapping.Map(property.PropertyType);
                List<string> indexText = index.Select(p => Parameter(p, false)).ToList();
                if (!type.Expressible || indexText.Contains(null))
                {
                    Skipped++;
                    continue;
                }
                string name = index.Count > 0 ? "Item" : property.Name;
                string accessors = (getter != null ? " get;" : "") + (setter != null ? " set;" : "");
                string parameters = index.Count > 0 ? "[" + string.Join(", ", indexText) + "]" : "";
                string source = "P:" + MemberKeys.Of(property);
                Add(MemberKinds.Property, name, type.Name + " " + name + parameters + " {" + accessors + " }", source, "", property);
                if (type.IsObject && index.Count == 0)
                {
                    Add(MemberKinds.Property, name + "_", ClrObject + " " + name + "_ {" + accessors + " }", source, "object", property);
                }
            }
        }

        /// <summary>Public fields become properties; a read-only or constant field has no setter.</summary>
        public void Fields(IEnumerable<FieldDefinition> fields)
        {
            foreach (FieldDefinition field in fields)
            {
                MappedType type = _mapping.Map(field.FieldType);
                if (!type.Expressible)
                {
                    Skipped++;
                    continue;
                }
                string accessors = field.IsInitOnly || field.IsLiteral ? " get;" : " get; set;";
                string source = "F:" + field.Name;
                Add(MemberKinds.Property, field.Name, type.Name + " " + field.Name + " {" + accessors + " }", source, "", field);
                if (type.IsObject)
                {
                    Add(MemberKinds.Property, field.Name + "_", ClrObject + " " + field.Name + "_ {" + accessors + " }", source, "object", field);
                }
            }
        }

        public void Events(IEnumerable<EventDefinition> events, bool isStatic)
        {
            foreach (EventDefinition e in events)
            {
                string source = "E:" + e.Name;
                TypeDefinition handler = e.EventType is GenericInstanceType ? null : TypeShapes.TryResolve(e.EventType);
                MappedType mirror = _mapping.Map(e.EventType);
                if (handler != null && TypeShapes.IsDelegate(handler) && mirror.Name != ClrObject)
                {
                    Add(MemberKinds.Event, "Add_" + e.Name, "void Add_" + e.Name + "(" + mirror.Name + " handler)", source, "", e);
                    Add(MemberKinds.Event, "Remove_" + e.Name, "void Remove_" + e.Name + "(" + mirror.Name + " handler)", source, "", e);
                }
                Add(MemberKinds.Event, "Add_" + e.Name,
                    "void Add_" + e.Name + "(" + PointerWrapper + " unmanagedObject, " + PointerWrapper + " functionPointer)", source, "", e);
                Add(MemberKinds.Event, "Remove_" + e.Name, "void Remove_" + e.Name + "(" + PointerWrapper + " functionPointer)", source, "", e);
                Add(MemberKinds.Event, "Add_" + e.Name,
                    "void Add_" + e.Name + "(" + PointerWrapper + " unmanagedObject, " + DelegateWrapper + " eventHandler)", source, "", e);
                Add(MemberKinds.Event, "Remove_" + e.Name, "void Remove_" + e.Name + "(" + DelegateWrapper + " eventHandler)", source, "", e);
            }
        }

        public void Methods(IEnumerable<MethodDefinition> methods, bool isStatic)
        {
            foreach (MethodDefinition method in methods)
            {
                if (!isStatic && method.Name == "GetType" && method.Parameters.Count == 0 && !method.HasGenericParameters)
                {
                    continue;   // the wrapper's own GetType() stands for it
                }
                if (method.CallingConvention == MethodCallingConvention.VarArg)
                {
                    Skipped++;
                    continue;
                }
                MappedType result = _mapping.Map(method.ReturnType);
                List<string> plain = method.GenericParameters.Select(g => TypeWrapper + " " + g.Name).ToList();
                List<string> twin = new List<string>(plain);
                bool objectParameter = false;
                bool expressible = result.Expressible;
                foreach (ParameterDefinition parameter in method.Parameters)
                {
                    MappedType type = _mapping.Map(parameter.ParameterType);
                    expressible &= type.Expressible;
                    objectParameter |= type.IsObject;
                    plain.Add(Parameter(parameter, false));
                    twin.Add(Parameter(parameter, true));
                }
                if (!expressible)
                {
                    Skipped++;
                    continue;
                }
                string source = "M:" + MemberKeys.Of(method);
                Add(MemberKinds.Method, method.Name, result.Name + " " + method.Name + "(" + string.Join(", ", plain) + ")", source, "", method);
                if (objectParameter)
                {
                    string twinResult = result.IsObject ? ClrObject : result.Name;
                    Add(MemberKinds.Method, method.Name, twinResult + " " + method.Name + "(" + string.Join(", ", twin) + ")", source, "object", method);
                }
                else if (result.IsObject)
                {
                    Add(MemberKinds.Method, method.Name + "_", ClrObject + " " + method.Name + "_(" + string.Join(", ", plain) + ")", source, "object", method);
                }
            }
        }

        public void Accessor(string name, string wrapper, TypeDefinition type)
        {
            Add(MemberKinds.Accessor, name, wrapper + " " + name + "()", "T:" + MemberKeys.Of(type), "", type);
        }

        public void MarkLastAsBaseAccessor()
        {
            _members[_members.Count - 1].Twin = "base";
        }

        /// <summary>The five members every wrapper that holds an object ends with.</summary>
        public void Common()
        {
            Add(MemberKinds.Common, "GetType", TypeWrapper + " GetType()", "-");
            Add(MemberKinds.Common, "GetWrappedType", TypeWrapper + " GetWrappedType()", "-");
            Add(MemberKinds.Common, "Unwrap", "object Unwrap()", "-");
            Add(MemberKinds.Common, "AsPointer", PointerWrapper + " AsPointer()", "-");
            Add(MemberKinds.Common, "AsClrObject", ClrObject + " AsClrObject()", "-");
        }

        /// <summary>A mirror delegate's own signature; delegates carry no numbers.</summary>
        public void DelegateInvoke(TypeDefinition type)
        {
            MethodDefinition invoke = type.Methods.FirstOrDefault(m => m.Name == "Invoke");
            if (invoke == null)
            {
                return;
            }
            MappedType result = _mapping.Map(invoke.ReturnType);
            string parameters = string.Join(", ", invoke.Parameters.Select(p => Parameter(p, false)));
            _members.Add(new WrapperMember
            {
                Kind = MemberKinds.Invoke,
                Name = "Invoke",
                Signature = result.Name + " Invoke(" + parameters + ")",
                Source = "M:" + MemberKeys.Of(invoke),
            });
        }

        /// <summary>A parameter in wrapper types ("ref VURurOrodozi.Version result"); null when inexpressible.</summary>
        private string Parameter(ParameterDefinition parameter, bool objectAsClrObject)
        {
            MappedType type = _mapping.Map(parameter.ParameterType);
            if (!type.Expressible)
            {
                return null;
            }
            string name = type.IsObject && objectAsClrObject ? ClrObject : type.Name;
            string modifier = "";
            if (parameter.ParameterType is ByReferenceType)
            {
                modifier = parameter.IsOut && !parameter.IsIn ? "out " : "ref ";
            }
            return modifier + name + " " + parameter.Name;
        }

        private void Add(string kind, string name, string signature, string source, string twin = "",
                         IMemberDefinition definition = null)
        {
            _members.Add(new WrapperMember
            {
                Kind = kind, Name = name, Signature = signature, Source = source, Twin = twin, Definition = definition,
            });
        }
    }
}
