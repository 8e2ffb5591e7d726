using System.Reflection;

namespace VURurOrodozi.Common
{
    /// <summary>
    /// Instance creation with constructor selection: the platform's choice with the arguments as given
    /// and unwrapped, then each public constructor of as many parameters, tried with the arguments as
    /// given, unwrapped and wrapped to its parameter types.
    /// </summary>
    internal static partial class InstanceFactory
    {
        /// <summary>
        /// Creates an instance: the platform with the arguments as received, then with unwrapped copies,
        /// then each public constructor with as many parameters, tried with the arguments as received,
        /// unwrapped and wrapped to its parameter types.
        /// </summary>
        internal static object CreateInstance(System.Type type, object[] arguments)
        {
            if (type == null)
                throw new System.ArgumentException(ClrRes.sNullType);
            ExactConstructor exact = FindExactConstructor(type, arguments);
            if (exact != null)
            {
                try
                {
                    return exact.Create(arguments);
                }
                catch (System.Exception e)
                {
                    throw ExceptionHelper.Rethrow(e);
                }
            }
            try
            {
                try
                {
                    return System.Activator.CreateInstance(type, arguments);
                }
                catch (System.MissingMethodException)
                {
                }
                object[] unwrapped = arguments == null ? null : (object[])arguments.Clone();
                if (unwrapped != null)
                {
                    for (int i = 0; i < unwrapped.Length; i++)
                        unwrapped[i] = ClrUtils.UnwrapObject(unwrapped[i]);
                }
                System.MissingMethodException missing;
                try
                {
                    return System.Activator.CreateInstance(type, unwrapped);
                }
                catch (System.MissingMethodException e)
                {
                    missing = e;
                }
                System.Exception remembered;
                object created = SelectConstructor(type, arguments, unwrapped, out remembered);
                if (created != null)
                    return created;
                throw remembered ?? missing;
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        internal static object SelectConstructor(System.Type type, object[] arguments, object[] unwrapped,
                                                out System.Exception remembered)
        {
            remembered = null;
            int count = arguments == null ? 0 : arguments.Length;
            foreach (ConstructorInfo constructor in type.GetConstructors())
            {
                ParameterInfo[] parameters = constructor.GetParameters();
                if (parameters.Length != count)
                    continue;
                var parameterTypes = new System.Type[count];
                for (int i = 0; i < count; i++)
                    parameterTypes[i] = parameters[i].ParameterType;
                for (int attempt = 0; attempt < 3; attempt++)
                {
                    try
                    {
                        object[] values = attempt == 0 ? arguments
                                        : attempt == 1 ? unwrapped
                                        : ClrUtils.WrapObjects(unwrapped, parameterTypes);
                        object created = constructor.Invoke(values == null ? new object[0] : (object[])values.Clone());
                        if (created != null)
                            return created;
                    }
                    catch (TargetInvocationException e)
                    {
                        remembered = e.InnerException ?? e;
                    }
                    catch (System.Exception e)
                    {
                        if (!IsMismatch(e))
                            remembered = e;
                    }
                }
            }
            return null;
        }

        private static bool IsMismatch(System.Exception e)
        {
            return e is System.ArgumentException || e is TargetParameterCountException ||
                   e is System.MemberAccessException || e is System.InvalidOperationException ||
                   e is System.NotSupportedException || e is System.InvalidCastException;
        }
    }
}
