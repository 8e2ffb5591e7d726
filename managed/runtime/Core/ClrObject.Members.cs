using System.Reflection;
using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    // Fields, properties and methods by name. Results come back as the .NET values themselves; the
    // members whose names end in "_" return them as ClrObject.
    public partial class ClrObject
    {
        private System.Type LookupType
        {
            get
            {
                if (m_type == null)
                    throw new System.InvalidOperationException(ClrRes.sNullType);
                return m_type;
            }
        }

        private static System.Type[] TypesOf(TypeArray types)
        {
            return types == null ? null : types.ToArray();
        }

        // ---- fields ----

        [DispId(64)]
        public FieldInfo GetField(string FieldName)
        {
            return MemberBinder.GetField(LookupType, FieldName);
        }

        [DispId(65)]
        public FieldInfo GetField(string FieldName, BindingFlags bindingAttr)
        {
            MemberBinder.RequireValidMemberName(FieldName);
            if (IsStatic)
                bindingAttr |= BindingFlags.Static;
            return LookupType.GetField(FieldName, bindingAttr);
        }

        private FieldInfo RequireField(FieldInfo field, string name)
        {
            if (field == null)
                throw MemberBinder.MemberNotFound("FieldInfo", name, m_type);
            return field;
        }

        [DispId(66)]
        public object GetFieldValue(string FieldName)
        {
            return RequireField(GetField(FieldName), FieldName).GetValue(Target);
        }

        [DispId(67)]
        public ClrObject GetFieldValue_(string FieldName)
        {
            return ClrUtils.AsClrObject(GetFieldValue(FieldName));
        }

        [DispId(68)]
        public object GetFieldValue(string FieldName, BindingFlags bindingAttr)
        {
            return RequireField(GetField(FieldName, bindingAttr), FieldName).GetValue(Target);
        }

        [DispId(69)]
        public ClrObject GetFieldValue_(string FieldName, BindingFlags bindingAttr)
        {
            return ClrUtils.AsClrObject(GetFieldValue(FieldName, bindingAttr));
        }

        private void StoreField(FieldInfo field, object value)
        {
            System.Type fieldType = field.FieldType.IsByRef ? field.FieldType.GetElementType() : field.FieldType;
            if (value != null && TypeResolver.IsInbuiltType(fieldType) && value.GetType() != fieldType)
                value = ClrUtils.WrapObject(value, fieldType);
            field.SetValue(Target, value);
        }

        [DispId(70)]
        public void SetFieldValue(string FieldName, object Value)
        {
            StoreField(RequireField(GetField(FieldName), FieldName), ClrUtils.UnwrapObject(Value));
        }

        [DispId(71)]
        public void SetFieldValue(string FieldName, ClrObject Value)
        {
            SetFieldValue(FieldName, (object)Value);
        }

        [DispId(72)]
        public void SetFieldValue(string FieldName, BindingFlags bindingAttr, object Value)
        {
            StoreField(RequireField(GetField(FieldName, bindingAttr), FieldName), ClrUtils.UnwrapObject(Value));
        }

        [DispId(73)]
        public void SetFieldValue(string FieldName, BindingFlags bindingAttr, ClrObject Value)
        {
            SetFieldValue(FieldName, bindingAttr, (object)Value);
        }

        // ---- properties ----

        [DispId(74)]
        public PropertyInfo GetProperty(string PropertyName)
        {
            return MemberBinder.GetProperty(LookupType, PropertyName, null);
        }

        [DispId(75)]
        public PropertyInfo GetProperty(string PropertyName, string TypeNames)
        {
            return MemberBinder.GetProperty(LookupType, PropertyName, TypeResolver.ResolveTypeNames(TypeNames, false));
        }

        [DispId(76)]
        public PropertyInfo GetProperty(string PropertyName, TypeArray Types)
        {
            return MemberBinder.GetProperty(LookupType, PropertyName, TypesOf(Types));
        }

        private PropertyInfo RequireProperty(PropertyInfo property, string name)
        {
            if (property == null)
                throw MemberBinder.MemberNotFound("PropertyInfo", name, m_type);
            return property;
        }

        private object ReadProperty(PropertyInfo property, object[] index)
        {
            try
            {
                return property.GetValue(Target, index == null || index.Length == 0 ? null : index);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        private void WriteProperty(PropertyInfo property, object value, object[] index)
        {
            object prepared = ClrUtils.WrapObject(value, property.PropertyType);
            try
            {
                property.SetValue(Target, prepared, index == null || index.Length == 0 ? null : index);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        [DispId(77)]
        public object GetPropertyValue(string PropertyName)
        {
            return ReadProperty(RequireProperty(GetProperty(PropertyName), PropertyName), null);
        }

        [DispId(78)]
        public ClrObject GetPropertyValue_(string PropertyName)
        {
            return ClrUtils.AsClrObject(GetPropertyValue(PropertyName));
        }

        [DispId(79)]
        public object GetPropertyValue(string PropertyName, object Index)
        {
            if (MemberBinder.IsNoIndex(Index))
                return GetPropertyValue(PropertyName);
            return ReadProperty(RequireProperty(GetProperty(PropertyName), PropertyName), MemberBinder.IndexArguments(Index));
        }

        [DispId(80)]
        public ClrObject GetPropertyValue_(string PropertyName, object Index)
        {
            return ClrUtils.AsClrObject(GetPropertyValue(PropertyName, Index));
        }

        [DispId(81)]
        public object GetPropertyValue(string PropertyName, string TypeNames, object Index)
        {
            return GetPropertyValue(PropertyName, TypeResolver.GetTypesFromNames(TypeNames, false), Index);
        }

        [DispId(82)]
        public ClrObject GetPropertyValue_(string PropertyName, string TypeNames, object Index)
        {
            return ClrUtils.AsClrObject(GetPropertyValue(PropertyName, TypeNames, Index));
        }

        [DispId(83)]
        public object GetPropertyValue(string PropertyName, TypeArray Types, object Index)
        {
            PropertyInfo property = RequireProperty(GetProperty(PropertyName, Types), PropertyName);
            return ReadProperty(property, MemberBinder.IsNoIndex(Index) ? null : MemberBinder.IndexArguments(Index));
        }

        [DispId(84)]
        public object GetPropertyValue(string PropertyName, TypeArray Types, ObjectArray Index)
        {
            PropertyInfo property = RequireProperty(GetProperty(PropertyName, Types), PropertyName);
            return ReadProperty(property, Index == null ? null : Index.ToArray());
        }

        [DispId(85)]
        public ClrObject GetPropertyValue_(string PropertyName, TypeArray Types, object Index)
        {
            return ClrUtils.AsClrObject(GetPropertyValue(PropertyName, Types, Index));
        }

        [DispId(86)]
        public void SetPropertyValue(string PropertyName, object Value)
        {
            WriteProperty(RequireProperty(GetProperty(PropertyName), PropertyName), ClrUtils.UnwrapObject(Value), null);
        }

        [DispId(87)]
        public void SetPropertyValue(string PropertyName, ClrObject Value)
        {
            SetPropertyValue(PropertyName, (object)Value, null);
        }

        [DispId(88)]
        public void SetPropertyValue(string PropertyName, string TypeNames, object Value, object Index)
        {
            SetPropertyValue(PropertyName, TypeResolver.GetTypesFromNames(TypeNames, false), Value, Index);
        }

        [DispId(89)]
        public void SetPropertyValue(string PropertyName, string TypeNames, ClrObject Value, object Index)
        {
            SetPropertyValue(PropertyName, TypeNames, (object)Value, Index);
        }

        [DispId(90)]
        public void SetPropertyValue(string PropertyName, TypeArray Types, object Value, object Index)
        {
            PropertyInfo property = RequireProperty(GetProperty(PropertyName, Types), PropertyName);
            WriteProperty(property, ClrUtils.UnwrapObject(Value), MemberBinder.IsNoIndex(Index) ? null : MemberBinder.IndexArguments(Index));
        }

        [DispId(91)]
        public void SetPropertyValue(string PropertyName, TypeArray Types, object Value, ObjectArray Index)
        {
            PropertyInfo property = RequireProperty(GetProperty(PropertyName, Types), PropertyName);
            WriteProperty(property, ClrUtils.UnwrapObject(Value), Index == null ? null : Index.ToArray());
        }

        [DispId(92)]
        public void SetPropertyValue(string PropertyName, TypeArray Types, ClrObject Value)
        {
            PropertyInfo property = RequireProperty(GetProperty(PropertyName, Types), PropertyName);
            WriteProperty(property, ClrUtils.UnwrapObject(Value), null);
        }

        [DispId(93)]
        public void SetPropertyValue(string PropertyName, object Value, object Index)
        {
            if (MemberBinder.IsNoIndex(Index))
            {
                SetPropertyValue(PropertyName, Value);
                return;
            }
            PropertyInfo property = RequireProperty(GetProperty(PropertyName), PropertyName);
            WriteProperty(property, ClrUtils.UnwrapObject(Value), MemberBinder.IndexArguments(Index));
        }

        [DispId(94)]
        public void SetPropertyValue(string PropertyName, ClrObject Value, object Index)
        {
            SetPropertyValue(PropertyName, (object)Value, Index);
        }

        /// <summary>The ClrObject-valued twin of 91; it takes the otherwise unused number 95.</summary>
        [DispId(95)]
        public void SetPropertyValue(string PropertyName, TypeArray Types, ClrObject Value, ObjectArray Index)
        {
            SetPropertyValue(PropertyName, Types, (object)Value, Index);
        }

        [DispId(96)]
        public void SetPropertyValue(string PropertyName, TypeArray Types, ClrObject Value, object Index)
        {
            SetPropertyValue(PropertyName, Types, (object)Value, Index);
        }

        // ---- methods ----

        [DispId(97)]
        public MethodInfo GetMethod(string MethodName)
        {
            return MemberBinder.GetMethod(LookupType, MethodName, null);
        }

        [DispId(98)]
        public MethodInfo GetMethod(string MethodName, string ParameterTypeNames)
        {
            return MemberBinder.GetMethod(LookupType, MethodName, TypeResolver.ResolveTypeNames(ParameterTypeNames, true));
        }

        [DispId(99)]
        public MethodInfo GetMethod(string MethodName, TypeArray ParameterTypes)
        {
            return MemberBinder.GetMethod(LookupType, MethodName, TypesOf(ParameterTypes));
        }

        [DispId(100)]
        public object InvokeMethod(string MethodName)
        {
            return Invoke(MethodName, null, null);
        }

        [DispId(101)]
        public ClrObject InvokeMethod_(string MethodName)
        {
            return ClrUtils.AsClrObject(Invoke(MethodName, null, null));
        }

        [DispId(102)]
        public object InvokeMethod(string MethodName, string ParameterTypeNames, ObjectArray Parameters)
        {
            MemberBinder.MethodBinding binding = RecentBinding(MethodName, ParameterTypeNames);
            if (binding == null)
            {
                binding = MemberBinder.BindMethod(m_type, MethodName, ParameterTypeNames);
                if (MemberBinder.IsReusable(binding))
                    RememberBinding(binding);
            }
            return Invoke(binding, Parameters);
        }

        // The bindings of the latest calls by name with a type-name list: callers repeat a few calls on
        // one object, and a binding lets a call skip resolution and lookups. The oldest is replaced; a
        // slot is replaced whole, so threads need no lock (a race only costs a fresh binding).
        private const int RecentBindingCount = 4;
        private MemberBinder.MethodBinding[] m_recentBindings;
        private int m_nextRecentBinding;

        private MemberBinder.MethodBinding RecentBinding(string name, string typeNames)
        {
            MemberBinder.MethodBinding[] recent = m_recentBindings;
            if (recent == null)
                return null;
            for (int i = 0; i < recent.Length; i++)
            {
                MemberBinder.MethodBinding binding = recent[i];
                if (binding != null && binding.Matches(m_type, name, typeNames))
                    return binding;
            }
            return null;
        }

        private void RememberBinding(MemberBinder.MethodBinding binding)
        {
            MemberBinder.MethodBinding[] recent = m_recentBindings;
            if (recent == null)
                m_recentBindings = recent = new MemberBinder.MethodBinding[RecentBindingCount];
            int slot = m_nextRecentBinding;
            m_nextRecentBinding = (slot + 1) % RecentBindingCount;
            recent[slot] = binding;
        }

        [DispId(103)]
        public ClrObject InvokeMethod_(string MethodName, string ParameterTypeNames, ObjectArray Parameters)
        {
            return ClrUtils.AsClrObject(InvokeMethod(MethodName, ParameterTypeNames, Parameters));
        }

        [DispId(104)]
        public object InvokeMethod(string MethodName, TypeArray ParameterTypes, ObjectArray Parameters)
        {
            return Invoke(MethodName, TypesOf(ParameterTypes), Parameters);
        }

        [DispId(105)]
        public ClrObject InvokeMethod_(string MethodName, TypeArray ParameterTypes, ObjectArray Parameters)
        {
            return ClrUtils.AsClrObject(InvokeMethod(MethodName, ParameterTypes, Parameters));
        }

        [DispId(106)]
        public MethodInfo GetGenericMethod(string MethodName, TypeArray GenericTypes, TypeArray ParameterTypes)
        {
            return GenericMethodCalls.GetGenericMethod(LookupType, MethodName, TypesOf(GenericTypes), TypesOf(ParameterTypes));
        }

        [DispId(107)]
        public MethodInfo GetGenericMethod(string MethodName, TypeArray GenericTypes)
        {
            return GenericMethodCalls.GetGenericMethod(LookupType, MethodName, TypesOf(GenericTypes), null);
        }

        [DispId(108)]
        public MethodInfo GetGenericMethod(string MethodName, TypeArray GenericTypes, string ParameterTypeNames)
        {
            return GenericMethodCalls.GetGenericMethod(LookupType, MethodName, TypesOf(GenericTypes),
                                                       TypeResolver.ResolveTypeNames(ParameterTypeNames, false));
        }

        [DispId(109)]
        public object InvokeGenericMethod(string MethodName, TypeArray GenericTypes)
        {
            return InvokeGeneric(MethodName, TypesOf(GenericTypes), null, null);
        }

        [DispId(110)]
        public ClrObject InvokeGenericMethod_(string MethodName, TypeArray GenericTypes)
        {
            return ClrUtils.AsClrObject(InvokeGenericMethod(MethodName, GenericTypes));
        }

        [DispId(111)]
        public object InvokeGenericMethod(string MethodName, TypeArray GenericTypes, string ParameterTypeNames,
                                          ObjectArray Parameters)
        {
            System.Type[] typeArgs = TypesOf(GenericTypes);
            GenericMethodCalls.GenericBinding binding = m_lastGenericBinding;
            if (binding == null || !binding.Matches(m_type, MethodName, typeArgs, ParameterTypeNames))
            {
                binding = GenericMethodCalls.BindGenericMethod(m_type, MethodName, typeArgs, ParameterTypeNames);
                m_lastGenericBinding = binding;
            }
            return InvokeGeneric(binding.Call, Parameters);
        }

        // The binding of the last generic call by name with a type-name list, as the recent bindings are for
        // calls of other methods.
        private GenericMethodCalls.GenericBinding m_lastGenericBinding;

        [DispId(112)]
        public ClrObject InvokeGenericMethod_(string MethodName, TypeArray GenericTypes, string ParameterTypeNames,
                                              ObjectArray Parameters)
        {
            return ClrUtils.AsClrObject(InvokeGenericMethod(MethodName, GenericTypes, ParameterTypeNames, Parameters));
        }

        [DispId(113)]
        public object InvokeGenericMethod(string MethodName, TypeArray GenericTypes, TypeArray ParameterTypes,
                                          ObjectArray Parameters)
        {
            return InvokeGeneric(MethodName, TypesOf(GenericTypes), TypesOf(ParameterTypes), Parameters);
        }

        [DispId(114)]
        public ClrObject InvokeGenericMethod_(string MethodName, TypeArray GenericTypes, TypeArray ParameterTypes,
                                              ObjectArray Parameters)
        {
            return ClrUtils.AsClrObject(InvokeGenericMethod(MethodName, GenericTypes, ParameterTypes, Parameters));
        }

        /// <summary>The invocation algorithm: lookup, argument preparation, call, variable-argument fallback.</summary>
        internal object Invoke(string methodName, System.Type[] types, ObjectArray parameters)
        {
            System.Type type = LookupType;
            MethodInfo method = MemberBinder.GetMethod(type, methodName, types);
            if (method == null)
                throw MemberBinder.MemberNotFound("MethodInfo", methodName, type);
            return Invoke(MemberBinder.BindFoundMethod(type, methodName, types, method), parameters);
        }

        /// <summary>The invocation algorithm after the lookup: argument preparation, call, variable-argument fallback.</summary>
        private object Invoke(MemberBinder.MethodBinding binding, ObjectArray parameters)
        {
            MethodInfo method = binding.Method;
            object[] arguments = null;
            if (parameters != null)
            {
                MemberBinder.PrepareArguments(binding, parameters, this);
                arguments = parameters.ToArray();
            }
            if (binding.Facts.IsVarArgs)
                return InvokeVarArgs(binding.Type, method, binding.Types, parameters);
            try
            {
                return MemberBinder.InvokeMethod(binding.Facts, Target, arguments);
            }
            catch (System.NotSupportedException)
            {
                if (!method.ToString().EndsWith("System.Object, ...)", System.StringComparison.Ordinal))
                    throw;
                object result;
                if (TryInvokeParamArrayTwin(binding.Type, method, binding.Types, parameters, out result))
                    return result;
                throw;
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        /// <summary>
        /// A method with a variable argument list cannot get its extra arguments through reflection (Mono
        /// even calls it without them), so it is never invoked directly: its parameter-array twin of the
        /// same name is called with the extra arguments packed.
        /// </summary>
        private object InvokeVarArgs(System.Type type, MethodInfo method, System.Type[] types, ObjectArray parameters)
        {
            object result;
            if (TryInvokeParamArrayTwin(type, method, types, parameters, out result))
                return result;
            throw new System.NotSupportedException(string.Format(
                "A method with a variable argument list cannot be called by reflection: {0}", method));
        }

        /// <summary>
        /// Calls the first method of the same name whose last parameter is a parameter array, with the
        /// extra arguments packed into it; false when there is none or the call fails.
        /// </summary>
        private bool TryInvokeParamArrayTwin(System.Type type, MethodInfo varargs, System.Type[] types,
                                             ObjectArray parameters, out object result)
        {
            result = null;
            foreach (MethodInfo m in type.GetMethods())
            {
                if (!MemberBinder.NameMatches(m.Name, varargs.Name))
                    continue;
                ParameterInfo[] ps = m.GetParameters();
                if (ps.Length == 0 || !ps[ps.Length - 1].IsDefined(typeof(System.ParamArrayAttribute), false))
                    continue;
                try
                {
                    object[] given = parameters == null ? new object[0] : (object[])parameters.ToArray().Clone();
                    if (types != null)
                    {
                        var filled = new System.Type[types.Length];
                        for (int i = 0; i < types.Length; i++)
                            filled[i] = types[i] ?? (i < ps.Length ? ps[i].ParameterType : null);
                        MemberBinder.GetMethodParameterTypedObjectArray(new ObjectArray(given), filled, this, m);
                    }
                    int n = ps.Length;
                    System.Type elementType = ps[n - 1].ParameterType.GetElementType();
                    var call = new object[n];
                    for (int i = 0; i < n - 1 && i < given.Length; i++)
                        call[i] = given[i];
                    int rest = System.Math.Max(0, given.Length - (n - 1));
                    System.Array packed = System.Array.CreateInstance(elementType, rest);
                    for (int i = 0; i < rest; i++)
                        packed.SetValue(given[n - 1 + i], i);
                    call[n - 1] = packed;
                    result = m.Invoke(Target, call);
                    return true;
                }
                catch (TargetInvocationException e)
                {
                    throw ExceptionHelper.Rethrow(e);
                }
                catch (System.Exception)
                {
                    return false;
                }
            }
            return false;
        }

        internal object InvokeGeneric(string methodName, System.Type[] genericTypes, System.Type[] types,
                                      ObjectArray parameters)
        {
            System.Type type = LookupType;
            MethodInfo method = GenericMethodCalls.GetGenericMethod(type, methodName, genericTypes, types);
            if (method == null)
                throw MemberBinder.MemberNotFound("MethodInfo", methodName, type);
            object[] arguments = null;
            if (parameters != null)
            {
                MemberBinder.GetMethodParameterTypedObjectArray(parameters, types, this, method);
                arguments = parameters.ToArray();
            }
            try
            {
                return MemberBinder.InvokeMethod(method, Target, arguments);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        /// <summary>The generic call after the lookup: argument preparation and call.</summary>
        private object InvokeGeneric(MemberBinder.MethodBinding binding, ObjectArray parameters)
        {
            object[] arguments = null;
            if (parameters != null)
            {
                MemberBinder.PrepareArguments(binding, parameters, this);
                arguments = parameters.ToArray();
            }
            try
            {
                return MemberBinder.InvokeMethod(binding.Facts, Target, arguments);
            }
            catch (System.Exception e)
            {
                throw ExceptionHelper.Rethrow(e);
            }
        }

        // ---- typed conveniences for the wrapper families (no dispatch numbers) ----

        public T GetFieldValue<T>(string FieldName)
        {
            return ClrUtils.Wrap<T>(GetFieldValue(FieldName));
        }

        public T GetPropertyValue<T>(string PropertyName)
        {
            return ClrUtils.Wrap<T>(GetPropertyValue(PropertyName));
        }

        public T GetPropertyValue<T>(string PropertyName, TypeArray Types, object Index)
        {
            return ClrUtils.Wrap<T>(GetPropertyValue(PropertyName, Types, Index));
        }

        public T InvokeMethod<T>(string MethodName)
        {
            return ClrUtils.Wrap<T>(InvokeMethod(MethodName));
        }

        public T InvokeMethod<T>(string MethodName, TypeArray Types, object[] Parameters)
        {
            return ClrUtils.Wrap<T>(InvokeMethod(MethodName, Types, Parameters));
        }

        internal object InvokeMethod(string MethodName, TypeArray Types, object[] Parameters)
        {
            System.Type[] types = TypesOf(Types);
            return Invoke(MethodName, types, Parameters == null ? null : new ObjectArray(Parameters, types));
        }

        internal object InvokeMethod(string MethodName, string TypeNames, object[] Parameters)
        {
            System.Type[] types = TypeResolver.ResolveTypeNames(TypeNames, true);
            return Invoke(MethodName, types, Parameters == null ? null : new ObjectArray(Parameters, types));
        }

        public T InvokeGenericMethod<T>(string MethodName, TypeArray GenericTypes)
        {
            return ClrUtils.Wrap<T>(InvokeGenericMethod(MethodName, GenericTypes));
        }

        public T InvokeGenericMethod<T>(string MethodName, TypeArray GenericTypes, TypeArray ParameterTypes,
                                        object[] Parameters)
        {
            return ClrUtils.Wrap<T>(InvokeGeneric(MethodName, TypesOf(GenericTypes), TypesOf(ParameterTypes),
                                                  Parameters == null ? null : new ObjectArray(Parameters)));
        }
    }
}
