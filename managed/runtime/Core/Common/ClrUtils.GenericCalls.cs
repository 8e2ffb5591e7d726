using System.Reflection;

namespace VURurOrodozi.Common
{
    // Generic-method calls for library code (the array classes, generic wrappers): the generic lookup
    // with given type arguments and parameter types, the call, and the result cast to the caller's type.
    internal static partial class ClrUtils
    {
        internal static T InvokeGenericMethod<T>(System.Type instanceType, object instance, string methodName,
                                                 System.Type[] methodParamTypes, System.Type[] genericTypes,
                                                 object[] parameters)
        {
            MethodInfo method = GetGenericMethod(instanceType, methodName, genericTypes, methodParamTypes);
            if (method == null)
                throw MemberNotFound("MethodInfo", methodName, instanceType);
            try
            {
                return Cast<T>(InvokeMethod(method, instance, parameters ?? new object[0]));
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

        /// <summary>A Predicate&lt;T&gt; for T = <paramref name="type"/> calling the unwrapped Func&lt;T, bool&gt;.</summary>
        internal static System.Delegate ToPredicate(object func, System.Type type)
        {
            if (type == null)
                throw new System.ArgumentException(ClrRes.sNullType);
            var function = UnwrapObject(func) as System.Delegate;
            System.Type funcType = typeof(System.Func<,>).MakeGenericType(type, typeof(bool));
            if (function == null || !funcType.IsInstanceOfType(function))
                throw new System.InvalidCastException(string.Format(ClrRes.sInvalidCastDetails,
                    function == null ? "null" : function.GetType().ToString(), funcType));
            return System.Delegate.CreateDelegate(typeof(System.Predicate<>).MakeGenericType(type), function,
                                                  funcType.GetMethod("Invoke"));
        }
    }
}
