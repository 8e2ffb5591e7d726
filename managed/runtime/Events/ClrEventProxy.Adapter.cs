using System.Linq.Expressions;
using System.Reflection;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    internal sealed partial class ClrEventProxy
    {
        internal const string sNotDelegateTypeSupplied = "The supplied type is not a delegate type.";

        /// <summary>
        /// A compiled delegate of <paramref name="delegateType"/> that calls <paramref name="method"/> on
        /// <paramref name="instance"/>, converting each argument to the method's parameter type (value
        /// types are boxed) and the result back to the delegate's result type.
        /// </summary>
        internal static System.Delegate CreateCompatibleDelegate(System.Type delegateType, object instance, MethodInfo method)
        {
            if (!TypeResolver.IsDelegate(delegateType))
                throw new System.ArgumentException(sNotDelegateTypeSupplied);
            MethodInfo invoke = delegateType.GetMethod("Invoke");
            ParameterInfo[] delegateParameters = invoke.GetParameters();
            ParameterInfo[] hookParameters = method.GetParameters();
            int pairs = System.Math.Min(delegateParameters.Length, hookParameters.Length);
            var lambdaParameters = new ParameterExpression[delegateParameters.Length];
            for (int i = 0; i < delegateParameters.Length; i++)
                lambdaParameters[i] = Expression.Parameter(delegateParameters[i].ParameterType, "a" + i);
            var arguments = new Expression[pairs];
            for (int i = 0; i < pairs; i++)
            {
                Expression argument = lambdaParameters[i];
                System.Type wanted = hookParameters[i].ParameterType;
                if (argument.Type != wanted)
                    argument = Expression.Convert(argument, wanted);
                arguments[i] = argument;
            }
            Expression body = instance == null
                ? Expression.Call(method, arguments)
                : Expression.Call(Expression.Constant(instance), method, arguments);
            if (invoke.ReturnType != method.ReturnType)
                body = invoke.ReturnType == typeof(void) ? (Expression)Expression.Block(typeof(void), body)
                                                        : Expression.Convert(body, invoke.ReturnType);
            return Expression.Lambda(delegateType, body, lambdaParameters).Compile();
        }
    }
}
