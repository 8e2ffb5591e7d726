using System;
using System.Collections.Generic;
using System.Linq;
using Mono.Cecil;

namespace VURurOrodozi.Tools.WrapperGeneration
{
    /// <summary>
    /// The public members of a reference type that a wrapper forwards: the instance members it declares or
    /// inherits (a member redeclared lower down hides the one above), or the static members it declares;
    /// members marked obsolete are left out.
    /// </summary>
    internal sealed class MemberSource
    {
        public sealed class Flattened
        {
            public List<PropertyDefinition> Properties = new List<PropertyDefinition>();
            public List<FieldDefinition> Fields = new List<FieldDefinition>();
            public List<EventDefinition> Events = new List<EventDefinition>();
            public List<MethodDefinition> Methods = new List<MethodDefinition>();
        }

        public Flattened Instance(TypeDefinition type)
        {
            var flat = new Flattened();
            var seen = new HashSet<string>(StringComparer.Ordinal);
            foreach (TypeDefinition level in TypeShapes.ClassChain(type))
            {
                Collect(level, false, flat, seen);
            }
            return flat;
        }

        public Flattened DeclaredStatics(TypeDefinition type)
        {
            var flat = new Flattened();
            Collect(type, true, flat, new HashSet<string>(StringComparer.Ordinal));
            return flat;
        }

        public bool HasDeclaredStatics(TypeDefinition type)
        {
            Flattened statics = DeclaredStatics(type);
            return statics.Properties.Count + statics.Fields.Count + statics.Events.Count + statics.Methods.Count > 0;
        }

        private static void Collect(TypeDefinition level, bool statics, Flattened flat, HashSet<string> seen)
        {
            foreach (PropertyDefinition property in level.Properties)
            {
                MethodDefinition accessor = PublicAccessor(property.GetMethod) ?? PublicAccessor(property.SetMethod);
                if (accessor != null && accessor.IsStatic == statics && seen.Add("P:" + MemberKeys.Of(property))
                    && !IsObsolete(property))
                {
                    flat.Properties.Add(property);
                }
            }
            foreach (FieldDefinition field in level.Fields)
            {
                if (field.IsPublic && field.IsStatic == statics && !field.IsSpecialName && seen.Add("F:" + field.Name)
                    && !IsObsolete(field))
                {
                    flat.Fields.Add(field);
                }
            }
            foreach (EventDefinition e in level.Events)
            {
                MethodDefinition add = PublicAccessor(e.AddMethod);
                if (add != null && add.IsStatic == statics && seen.Add("E:" + e.Name) && !IsObsolete(e))
                {
                    flat.Events.Add(e);
                }
            }
            foreach (MethodDefinition method in level.Methods)
            {
                if (method.IsPublic && method.IsStatic == statics && !method.IsConstructor && !method.IsSpecialName
                    && seen.Add("M:" + MemberKeys.Of(method)) && !IsObsolete(method))
                {
                    flat.Methods.Add(method);
                }
            }
        }

        /// <summary>
        /// Members the platform marks obsolete are left out (Form.AutoScale, Control.Scale(float)), as is a
        /// base class's member that an obsolete redeclaration hides.
        /// </summary>
        public static bool IsObsolete(ICustomAttributeProvider member)
        {
            return member.HasCustomAttributes
                   && member.CustomAttributes.Any(a => a.AttributeType.FullName == "System.ObsoleteAttribute");
        }

        private static MethodDefinition PublicAccessor(MethodDefinition accessor)
        {
            return accessor != null && accessor.IsPublic ? accessor : null;
        }
    }
}
