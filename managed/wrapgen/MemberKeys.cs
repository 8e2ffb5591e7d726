using System.Linq;
using System.Reflection;
using Mono.Cecil;

namespace VURurOrodozi.Tools.WrapperGeneration
{
    /// <summary>
    /// One spelling of a type or member for both readers, so that a member of a reference assembly (read
    /// with Cecil) and the same member of an implementation assembly (read through reflection) compare
    /// equal. Generic parameters are written by position (!0 of the type, !!0 of the method), because the
    /// two kinds of assembly do not always agree on their names; nested types use '/'.
    /// </summary>
    internal static class MemberKeys
    {
        public static string Of(TypeReference type)
        {
            if (type is TypeSpecification)
            {
                var array = type as ArrayType;
                if (array != null)
                {
                    return Of(array.ElementType) + "[" + new string(',', array.Rank - 1) + "]";
                }
                var instance = type as GenericInstanceType;
                if (instance != null)
                {
                    return Of(instance.ElementType) + "<" + string.Join(",", instance.GenericArguments.Select(Of)) + ">";
                }
                string element = Of(((TypeSpecification)type).ElementType);
                if (type is ByReferenceType)
                {
                    return element + "&";
                }
                if (type is PointerType)
                {
                    return element + "*";
                }
                return element;     // custom modifiers, pinned
            }
            var parameter = type as GenericParameter;
            if (parameter != null)
            {
                return (parameter.Type == GenericParameterType.Method ? "!!" : "!") + parameter.Position;
            }
            return type.DeclaringType != null ? Of(type.DeclaringType) + "/" + type.Name
                : (type.Namespace.Length > 0 ? type.Namespace + "." + type.Name : type.Name);
        }

        public static string Of(System.Type type)
        {
            if (type.IsByRef)
            {
                return Of(type.GetElementType()) + "&";
            }
            if (type.IsPointer)
            {
                return Of(type.GetElementType()) + "*";
            }
            if (type.IsArray)
            {
                return Of(type.GetElementType()) + "[" + new string(',', type.GetArrayRank() - 1) + "]";
            }
            if (type.IsGenericParameter)
            {
                return (type.DeclaringMethod != null ? "!!" : "!") + type.GenericParameterPosition;
            }
            if (type.IsGenericType && !type.IsGenericTypeDefinition)
            {
                return Of(type.GetGenericTypeDefinition()) + "<" +
                       string.Join(",", type.GetGenericArguments().Select(Of)) + ">";
            }
            return type.DeclaringType != null ? Of(type.DeclaringType) + "/" + type.Name
                : (string.IsNullOrEmpty(type.Namespace) ? type.Name : type.Namespace + "." + type.Name);
        }

        public static string Of(MethodDefinition method)
        {
            return method.Name + Arity(method.GenericParameters.Count) +
                   "(" + string.Join(",", method.Parameters.Select(p => Of(p.ParameterType))) + ")";
        }

        public static string Of(MethodInfo method)
        {
            return method.Name + Arity(method.IsGenericMethodDefinition ? method.GetGenericArguments().Length : 0) +
                   "(" + string.Join(",", method.GetParameters().Select(p => Of(p.ParameterType))) + ")";
        }

        public static string Of(PropertyDefinition property)
        {
            MethodDefinition getter = property.GetMethod;
            var index = getter != null ? getter.Parameters.Select(p => Of(p.ParameterType))
                : property.SetMethod.Parameters.Take(property.SetMethod.Parameters.Count - 1).Select(p => Of(p.ParameterType));
            return property.Name + "[" + string.Join(",", index) + "]";
        }

        public static string Of(PropertyInfo property)
        {
            return property.Name + "[" + string.Join(",", property.GetIndexParameters().Select(p => Of(p.ParameterType))) + "]";
        }

        private static string Arity(int count)
        {
            return count == 0 ? "" : "``" + count;
        }
    }
}
