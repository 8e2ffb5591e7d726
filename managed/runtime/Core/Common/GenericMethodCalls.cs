using System.Reflection;

namespace VURurOrodozi.Common
{
    /// <summary>
    /// Generic-method calls: the lookup of a generic method by name with given type arguments and
    /// parameter types, constructed for them, and the calls for library code (the array classes, generic
    /// wrappers) with the result cast to the caller's type.
    /// </summary>
    internal static class GenericMethodCalls
    {
        /// <summary>
        /// The generic method by exact name, number of type arguments and parameter types (equal, or with
        /// the same simple name), constructed with the type arguments; null when none fits.
        /// </summary>
        internal static MethodInfo GetGenericMethod(System.Type declaringType, string methodName,
                                                    System.Type[] typeArgs, System.Type[] argTypes)
        {
            if (typeArgs == null)
                throw new System.ArgumentException("Generic Type has not been supplied.");
            if (declaringType == null)
                return null;
            MemberBinder.RequireValidMemberName(methodName);
            foreach (MethodInfo m in declaringType.GetMethods())
            {
                if (m.Name != methodName || !m.IsGenericMethodDefinition ||
                    m.GetGenericArguments().Length != typeArgs.Length)
                    continue;
                if (argTypes == null || argTypes.Length == 0)
                {
                    if (m.GetParameters().Length == 0)
                        return m.MakeGenericMethod(typeArgs);
                    continue;
                }
                if (m.GetParameters().Length != argTypes.Length)
                    continue;
                MethodInfo constructed;
                try
                {
                    constructed = m.MakeGenericMethod(typeArgs);
                }
                catch (System.ArgumentException)
                {
                    continue;
                }
                ParameterInfo[] parameters = constructed.GetParameters();
                bool all = true;
                for (int i = 0; i < parameters.Length && all; i++)
                {
                    System.Type p = parameters[i].ParameterType;
                    System.Type g = argTypes[i];
                    all = g != null && (p == g || p.Name == g.Name);
                }
                if (all)
                    return constructed;
            }
            return null;
        }

        internal static T InvokeGenericMethod<T>(System.Type instanceType, object instance, string methodName,
                                                 System.Type[] methodParamTypes, System.Type[] genericTypes,
                                                 object[] parameters)
        {
            MethodInfo method = GetGenericMethod(instanceType, methodName, genericTypes, methodParamTypes);
            if (method == null)
                throw MemberBinder.MemberNotFound("MethodInfo", methodName, instanceType);
            try
            {
                return ClrUtils.Cast<T>(MemberBinder.InvokeMethod(method, instance, parameters ?? new object[0]));
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        internal static T InvokeGenericMethod<T>(System.Type instanceType, object instance, string methodName,
                                                 System.Type[] methodParamTypes, System.Type genericType,
                                                 object[] parameters)
        {
            return InvokeGenericMethod<T>(instanceType, instance, methodName, methodParamTypes,
                                          new[] { genericType }, parameters);
        }

        internal static T InvokeGenericMethod<T>(System.Type instanceType, object instance, string methodName,
                                                 System.Type genericType)
        {
            return InvokeGenericMethod<T>(instanceType, instance, methodName, null, new[] { genericType }, null);
        }

        internal static T InvokeGenericStaticMethod<T>(System.Type staticType, string methodName,
                                                       System.Type[] methodParamTypes, System.Type[] genericTypes,
                                                       object[] parameters)
        {
            return InvokeGenericMethod<T>(staticType, null, methodName, methodParamTypes, genericTypes, parameters);
        }

        internal static T InvokeGenericStaticMethod<T>(System.Type staticType, string methodName,
                                                       System.Type[] methodParamTypes, System.Type genericType,
                                                       object[] parameters)
        {
            return InvokeGenericMethod<T>(staticType, null, methodName, methodParamTypes, new[] { genericType }, parameters);
        }

        internal static T InvokeGenericStaticMethod<T>(System.Type staticType, string methodName, System.Type genericType)
        {
            return InvokeGenericMethod<T>(staticType, null, methodName, null, new[] { genericType }, null);
        }
    }
}
