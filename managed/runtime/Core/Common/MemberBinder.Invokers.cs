using System.Collections.Concurrent;
using System.Reflection;
using System.Reflection.Emit;

namespace VURurOrodozi.Common
{
    // Calls of methods found by name. Reflection's Invoke costs far more than the call itself, so a
    // method called more than once gets a compiled invoker: IL that takes each argument from the list as
    // its parameter's type, calls the method directly and writes by-reference results back into the
    // list. Argument lists whose values reflection would still have to coerce go through Invoke.
    internal static partial class MemberBinder
    {
        internal delegate object CompiledInvoker(object target, object[] arguments);

        /// <summary>What a call of one method needs to know about it, gathered once.</summary>
        internal sealed class InvokerEntry
        {
            internal MethodInfo Method;
            internal int Calls;
            internal volatile CompiledInvoker Invoker;
            internal System.Type[] ParameterTypes;
            internal System.Type[] ValueTypes;      // by-reference parameters: their element types
            internal bool[] ValueIsValueType;
            internal bool[] AcceptsNull;
            internal bool IsStatic;
            internal bool IsVarArgs;
            internal System.Type DeclaringType;
            internal volatile bool NotCompilable;

            // The runtime type of a target last found to declare the method: whether a type does is a
            // fixed fact, so the next call with a target of that type skips the check.
            internal volatile System.Type FittingTargetType;
        }

        /// <summary>The facts about a method that invocation and argument preparation use.</summary>
        internal static InvokerEntry MethodFacts(MethodInfo method)
        {
            return s_invokers.GetOrAdd(method, s_createEntry);
        }

        private static readonly ConcurrentDictionary<MethodInfo, InvokerEntry> s_invokers =
            new ConcurrentDictionary<MethodInfo, InvokerEntry>();

        // Made once: a method group would make a new delegate on every lookup.
        private static readonly System.Func<MethodInfo, InvokerEntry> s_createEntry = CreateEntry;

        /// <summary>
        /// Calls the method as reflection's Invoke does (by-reference results written back into
        /// <paramref name="arguments"/>), except that errors of the method body arrive unwrapped.
        /// </summary>
        internal static object InvokeMethod(MethodInfo method, object target, object[] arguments)
        {
            return InvokeMethod(MethodFacts(method), target, arguments);
        }

        /// <summary>The call of <see cref="InvokeMethod(MethodInfo, object, object[])"/> with the method's facts at hand.</summary>
        internal static object InvokeMethod(InvokerEntry entry, object target, object[] arguments)
        {
            CompiledInvoker invoker = entry.Invoker;
            if (invoker == null)
            {
                if (!entry.NotCompilable && System.Threading.Interlocked.Increment(ref entry.Calls) >= 2)
                    Compile(entry);
                invoker = entry.Invoker;
            }
            if (invoker != null && ArgumentsFit(entry, target, arguments))
                return invoker(target, arguments);
            try
            {
                return entry.Method.Invoke(target, arguments);
            }
            catch (TargetInvocationException e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        private static InvokerEntry CreateEntry(MethodInfo method)
        {
            var entry = new InvokerEntry();
            entry.Method = method;
            ParameterInfo[] parameters = method.GetParameters();
            entry.ParameterTypes = new System.Type[parameters.Length];
            entry.ValueTypes = new System.Type[parameters.Length];
            entry.ValueIsValueType = new bool[parameters.Length];
            entry.AcceptsNull = new bool[parameters.Length];
            for (int i = 0; i < parameters.Length; i++)
            {
                System.Type type = parameters[i].ParameterType;
                entry.ParameterTypes[i] = type;
                System.Type valueType = type.IsByRef ? type.GetElementType() : type;
                entry.AcceptsNull[i] = !valueType.IsValueType || System.Nullable.GetUnderlyingType(valueType) != null;
                entry.ValueTypes[i] = System.Nullable.GetUnderlyingType(valueType) ?? valueType;
                entry.ValueIsValueType[i] = entry.ValueTypes[i].IsValueType;
            }
            entry.IsStatic = method.IsStatic;
            entry.IsVarArgs = (method.CallingConvention & CallingConventions.VarArgs) != 0;
            entry.DeclaringType = method.DeclaringType;
            entry.NotCompilable = method.ContainsGenericParameters ||
                                  (method.CallingConvention & CallingConventions.VarArgs) != 0 ||
                                  method.DeclaringType == null || method.DeclaringType.IsByRef ||
                                  method.ReturnType.IsByRef || method.ReturnType.IsPointer ||
                                  System.Array.Exists(entry.ParameterTypes, t => t.IsPointer ||
                                                      (t.IsByRef && t.GetElementType().IsPointer));
            return entry;
        }

        /// <summary>Whether every argument already is its parameter's type, so no coercion is needed.</summary>
        private static bool ArgumentsFit(InvokerEntry entry, object target, object[] arguments)
        {
            int count = arguments == null ? 0 : arguments.Length;
            if (count != entry.ValueTypes.Length)
                return false;
            if (!entry.IsStatic)
            {
                if (target == null)
                    return false;
                System.Type targetType = target.GetType();
                if (!ReferenceEquals(targetType, entry.FittingTargetType))
                {
                    if (!entry.DeclaringType.IsInstanceOfType(target))
                        return false;
                    // A proxy may answer the instance check for a type it does not derive from: not remembered.
                    if (entry.DeclaringType.IsAssignableFrom(targetType))
                        entry.FittingTargetType = targetType;
                }
            }
            for (int i = 0; i < count; i++)
            {
                object value = arguments[i];
                if (value == null)
                {
                    if (!entry.AcceptsNull[i])
                        return false;
                    continue;
                }
                System.Type type = entry.ValueTypes[i];
                System.Type actual = value.GetType();
                if (!ReferenceEquals(actual, type) && (entry.ValueIsValueType[i] || !type.IsAssignableFrom(actual)))
                    return false;
            }
            return true;
        }

        private static void Compile(InvokerEntry entry)
        {
            lock (entry)
            {
                if (entry.Invoker != null || entry.NotCompilable)
                    return;
                try
                {
                    entry.Invoker = Emit(entry.Method, entry.ParameterTypes);
                }
                catch (System.Exception)
                {
                    entry.NotCompilable = true;
                }
            }
        }

        private static CompiledInvoker Emit(MethodInfo method, System.Type[] parameterTypes)
        {
            var dynamicMethod = new DynamicMethod("Invoke_" + method.Name, typeof(object),
                                                  new[] { typeof(object), typeof(object[]) },
                                                  typeof(MemberBinder).Module, true);
            ILGenerator il = dynamicMethod.GetILGenerator();
            System.Type declaring = method.DeclaringType;
            if (!method.IsStatic)
            {
                il.Emit(OpCodes.Ldarg_0);
                if (declaring.IsValueType)
                    il.Emit(OpCodes.Unbox, declaring);
                else
                    il.Emit(OpCodes.Castclass, declaring);
            }
            var locals = new LocalBuilder[parameterTypes.Length];
            for (int i = 0; i < parameterTypes.Length; i++)
            {
                System.Type type = parameterTypes[i];
                bool byRef = type.IsByRef;
                System.Type valueType = byRef ? type.GetElementType() : type;
                il.Emit(OpCodes.Ldarg_1);
                il.Emit(OpCodes.Ldc_I4, i);
                il.Emit(OpCodes.Ldelem_Ref);
                il.Emit(OpCodes.Unbox_Any, valueType);
                if (byRef)
                {
                    locals[i] = il.DeclareLocal(valueType);
                    il.Emit(OpCodes.Stloc, locals[i]);
                    il.Emit(OpCodes.Ldloca, locals[i]);
                }
            }
            il.Emit(method.IsStatic || declaring.IsValueType || method.IsFinal || !method.IsVirtual ? OpCodes.Call : OpCodes.Callvirt, method);
            LocalBuilder result = null;
            if (method.ReturnType != typeof(void))
            {
                result = il.DeclareLocal(typeof(object));
                if (method.ReturnType.IsValueType)
                    il.Emit(OpCodes.Box, method.ReturnType);
                il.Emit(OpCodes.Stloc, result);
            }
            for (int i = 0; i < parameterTypes.Length; i++)
            {
                if (locals[i] == null)
                    continue;
                il.Emit(OpCodes.Ldarg_1);
                il.Emit(OpCodes.Ldc_I4, i);
                il.Emit(OpCodes.Ldloc, locals[i]);
                if (locals[i].LocalType.IsValueType)
                    il.Emit(OpCodes.Box, locals[i].LocalType);
                il.Emit(OpCodes.Stelem_Ref);
            }
            if (result != null)
                il.Emit(OpCodes.Ldloc, result);
            else
                il.Emit(OpCodes.Ldnull);
            il.Emit(OpCodes.Ret);
            return (CompiledInvoker)dynamicMethod.CreateDelegate(typeof(CompiledInvoker));
        }
    }
}
