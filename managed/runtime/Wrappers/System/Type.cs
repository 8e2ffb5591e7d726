using System.Globalization;
using System.Reflection;
using System.Runtime.InteropServices;
using VURurOrodozi.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// Wrapper of a platform <see cref="System.Type"/> for automation clients.
    /// </summary>
    /// <remarks>
    /// Members mirror System.Type's public instance members in the order the platform's reflection lists
    /// them. Reflection objects for which the library has no wrapper yet (members, modules, binders) are
    /// passed as the platform's objects.
    /// </remarks>
    [ComVisible(true)]
    public class Type : IClrObject
    {
        internal System.Type _Type;

        public Type(System.Type type)
        {
            _Type = type;
        }

        public static implicit operator Type(System.Type type)
        {
            return type == null ? null : new Type(type);
        }

        public static implicit operator System.Type(Type type)
        {
            return type == null ? null : type._Type;
        }

        public static explicit operator Type(ClrObject clrObject)
        {
            if (clrObject == null)
                return null;
            return new Type((System.Type)ClrUtils.UnwrapObject(clrObject));
        }

        public static implicit operator ClrObject(Type type)
        {
            return type == null ? null : ClrUtils.AsClrObject(type._Type);
        }

        [DispId(0)]
        public bool IsSerializable
        {
            get { return _Type.IsSerializable; }
        }

        [DispId(1)]
        public bool ContainsGenericParameters
        {
            get { return _Type.ContainsGenericParameters; }
        }

        [DispId(2)]
        public bool IsVisible
        {
            get { return _Type.IsVisible; }
        }

        [DispId(3)]
        public MemberTypes MemberType
        {
            get { return _Type.MemberType; }
        }

        [DispId(4)]
        public string Namespace
        {
            get { return _Type.Namespace; }
        }

        [DispId(5)]
        public string AssemblyQualifiedName
        {
            get { return _Type.AssemblyQualifiedName; }
        }

        [DispId(6)]
        public string FullName
        {
            get { return _Type.FullName; }
        }

        [DispId(7)]
        public Reflection.Assembly Assembly
        {
            get { return _Type.Assembly; }
        }

        [DispId(8)]
        public Module Module
        {
            get { return _Type.Module; }
        }

        [DispId(9)]
        public bool IsNested
        {
            get { return _Type.IsNested; }
        }

        [DispId(10)]
        public Type DeclaringType
        {
            get { return _Type.DeclaringType; }
        }

        [DispId(11)]
        public MethodBase DeclaringMethod
        {
            get { return _Type.DeclaringMethod; }
        }

        [DispId(12)]
        public Type ReflectedType
        {
            get { return _Type.ReflectedType; }
        }

        [DispId(13)]
        public Type UnderlyingSystemType
        {
            get { return _Type.UnderlyingSystemType; }
        }

        [DispId(14)]
        public bool IsArray
        {
            get { return _Type.IsArray; }
        }

        [DispId(15)]
        public bool IsByRef
        {
            get { return _Type.IsByRef; }
        }

        [DispId(16)]
        public bool IsPointer
        {
            get { return _Type.IsPointer; }
        }

        [DispId(17)]
        public bool IsConstructedGenericType
        {
            get { return _Type.IsConstructedGenericType; }
        }

        [DispId(18)]
        public bool IsGenericParameter
        {
            get { return _Type.IsGenericParameter; }
        }

        [DispId(19)]
        public bool IsGenericType
        {
            get { return _Type.IsGenericType; }
        }

        [DispId(20)]
        public bool IsGenericTypeDefinition
        {
            get { return _Type.IsGenericTypeDefinition; }
        }

        [DispId(21)]
        public bool HasElementType
        {
            get { return _Type.HasElementType; }
        }

        [DispId(22)]
        public TypeArray GenericTypeArguments
        {
            get { return ListConversions.ToTypeArray(_Type.GenericTypeArguments); }
        }

        [DispId(23)]
        public int GenericParameterPosition
        {
            get { return _Type.GenericParameterPosition; }
        }

        [DispId(24)]
        public GenericParameterAttributes GenericParameterAttributes
        {
            get { return _Type.GenericParameterAttributes; }
        }

        [DispId(25)]
        public TypeAttributes Attributes
        {
            get { return _Type.Attributes; }
        }

        [DispId(26)]
        public bool IsAbstract
        {
            get { return _Type.IsAbstract; }
        }

        [DispId(27)]
        public bool IsImport
        {
            get { return _Type.IsImport; }
        }

        [DispId(28)]
        public bool IsSealed
        {
            get { return _Type.IsSealed; }
        }

        [DispId(29)]
        public bool IsSpecialName
        {
            get { return _Type.IsSpecialName; }
        }

        [DispId(30)]
        public bool IsClass
        {
            get { return _Type.IsClass; }
        }

        [DispId(31)]
        public bool IsNestedAssembly
        {
            get { return _Type.IsNestedAssembly; }
        }

        [DispId(32)]
        public bool IsNestedFamANDAssem
        {
            get { return _Type.IsNestedFamANDAssem; }
        }

        [DispId(33)]
        public bool IsNestedFamily
        {
            get { return _Type.IsNestedFamily; }
        }

        [DispId(34)]
        public bool IsNestedFamORAssem
        {
            get { return _Type.IsNestedFamORAssem; }
        }

        [DispId(35)]
        public bool IsNestedPrivate
        {
            get { return _Type.IsNestedPrivate; }
        }

        [DispId(36)]
        public bool IsNestedPublic
        {
            get { return _Type.IsNestedPublic; }
        }

        [DispId(37)]
        public bool IsNotPublic
        {
            get { return _Type.IsNotPublic; }
        }

        [DispId(38)]
        public bool IsPublic
        {
            get { return _Type.IsPublic; }
        }

        [DispId(39)]
        public bool IsAutoLayout
        {
            get { return _Type.IsAutoLayout; }
        }

        [DispId(40)]
        public bool IsExplicitLayout
        {
            get { return _Type.IsExplicitLayout; }
        }

        [DispId(41)]
        public bool IsLayoutSequential
        {
            get { return _Type.IsLayoutSequential; }
        }

        [DispId(42)]
        public bool IsAnsiClass
        {
            get { return _Type.IsAnsiClass; }
        }

        [DispId(43)]
        public bool IsAutoClass
        {
            get { return _Type.IsAutoClass; }
        }

        [DispId(44)]
        public bool IsUnicodeClass
        {
            get { return _Type.IsUnicodeClass; }
        }

        [DispId(45)]
        public bool IsCOMObject
        {
            get { return _Type.IsCOMObject; }
        }

        [DispId(46)]
        public bool IsContextful
        {
            get { return _Type.IsContextful; }
        }

        [DispId(47)]
        public bool IsEnum
        {
            get { return _Type.IsEnum; }
        }

        [DispId(48)]
        public bool IsMarshalByRef
        {
            get { return _Type.IsMarshalByRef; }
        }

        [DispId(49)]
        public bool IsPrimitive
        {
            get { return _Type.IsPrimitive; }
        }

        [DispId(50)]
        public bool IsValueType
        {
            get { return _Type.IsValueType; }
        }

        [DispId(51)]
        public bool IsSecurityCritical
        {
            get { return _Type.IsSecurityCritical; }
        }

        [DispId(52)]
        public bool IsSecuritySafeCritical
        {
            get { return _Type.IsSecuritySafeCritical; }
        }

        [DispId(53)]
        public bool IsSecurityTransparent
        {
            get { return _Type.IsSecurityTransparent; }
        }

        [DispId(54)]
        public StructLayoutAttribute StructLayoutAttribute
        {
            get { return _Type.StructLayoutAttribute; }
        }

        [DispId(55)]
        public ConstructorInfo TypeInitializer
        {
            get { return _Type.TypeInitializer; }
        }

        [DispId(56)]
        public System.RuntimeTypeHandle TypeHandle
        {
            get { return _Type.TypeHandle; }
        }

        [DispId(57)]
        public System.Guid GUID
        {
            get { return _Type.GUID; }
        }

        [DispId(58)]
        public Type BaseType
        {
            get { return _Type.BaseType; }
        }

        [DispId(59)]
        public bool IsInterface
        {
            get { return _Type.IsInterface; }
        }

        [DispId(60)]
        public string Name
        {
            get { return _Type.Name; }
        }

        [DispId(61)]
        public System.Collections.Generic.IEnumerable<CustomAttributeData> CustomAttributes
        {
            get { return _Type.CustomAttributes; }
        }

        [DispId(62)]
        public int MetadataToken
        {
            get { return _Type.MetadataToken; }
        }

        [DispId(63)]
        public bool IsEnumDefined(object value)
        {
            return _Type.IsEnumDefined(ClrUtils.UnwrapObject(value));
        }

        [DispId(64)]
        public bool IsEnumDefined(ClrObject value)
        {
            return _Type.IsEnumDefined(ClrUtils.UnwrapObject(value));
        }

        [DispId(65)]
        public string GetEnumName(object value)
        {
            return _Type.GetEnumName(ClrUtils.UnwrapObject(value));
        }

        [DispId(66)]
        public string GetEnumName(ClrObject value)
        {
            return _Type.GetEnumName(ClrUtils.UnwrapObject(value));
        }

        [DispId(67)]
        public string[] GetEnumNames()
        {
            return _Type.GetEnumNames();
        }

        [DispId(68)]
        public TypeArray FindInterfaces(TypeFilter filter, object filterCriteria)
        {
            return ListConversions.ToTypeArray(_Type.FindInterfaces(filter, ClrUtils.UnwrapObject(filterCriteria)));
        }

        [DispId(69)]
        public TypeArray FindInterfaces(TypeFilter filter, ClrObject filterCriteria)
        {
            return ListConversions.ToTypeArray(_Type.FindInterfaces(filter, ClrUtils.UnwrapObject(filterCriteria)));
        }

        [DispId(70)]
        public MemberInfo[] FindMembers(MemberTypes memberType, BindingFlags bindingAttr, MemberFilter filter,
                                        object filterCriteria)
        {
            return _Type.FindMembers(memberType, bindingAttr, filter, ClrUtils.UnwrapObject(filterCriteria));
        }

        [DispId(71)]
        public MemberInfo[] FindMembers(MemberTypes memberType, BindingFlags bindingAttr, MemberFilter filter,
                                        ClrObject filterCriteria)
        {
            return _Type.FindMembers(memberType, bindingAttr, filter, ClrUtils.UnwrapObject(filterCriteria));
        }

        [DispId(72)]
        public bool IsSubclassOf(Type c)
        {
            return _Type.IsSubclassOf(c);
        }

        [DispId(73)]
        public bool IsAssignableFrom(Type c)
        {
            return _Type.IsAssignableFrom(c);
        }

        [DispId(74)]
        public Type GetElementType()
        {
            return _Type.GetElementType();
        }

        [DispId(75)]
        public int GetArrayRank()
        {
            return _Type.GetArrayRank();
        }

        [DispId(76)]
        public Type GetGenericTypeDefinition()
        {
            return _Type.GetGenericTypeDefinition();
        }

        [DispId(77)]
        public TypeArray GetGenericArguments()
        {
            return ListConversions.ToTypeArray(_Type.GetGenericArguments());
        }

        [DispId(78)]
        public TypeArray GetGenericParameterConstraints()
        {
            return ListConversions.ToTypeArray(_Type.GetGenericParameterConstraints());
        }

        [DispId(79)]
        public ConstructorInfo GetConstructor(TypeArray types)
        {
            return _Type.GetConstructor(ListConversions.ToTypes(types));
        }

        [DispId(80)]
        public ConstructorInfo GetConstructor(BindingFlags bindingAttr, Binder binder, TypeArray types,
                                              ParameterModifier[] modifiers)
        {
            return _Type.GetConstructor(bindingAttr, binder, ListConversions.ToTypes(types), modifiers);
        }

        [DispId(81)]
        public ConstructorInfo GetConstructor(BindingFlags bindingAttr, Binder binder, CallingConventions callConvention,
                                              TypeArray types, ParameterModifier[] modifiers)
        {
            return _Type.GetConstructor(bindingAttr, binder, callConvention, ListConversions.ToTypes(types), modifiers);
        }

        [DispId(82)]
        public ConstructorInfo[] GetConstructors()
        {
            return _Type.GetConstructors();
        }

        [DispId(83)]
        public ConstructorInfo[] GetConstructors(BindingFlags bindingAttr)
        {
            return _Type.GetConstructors(bindingAttr);
        }

        [DispId(84)]
        public EventInfo GetEvent(string name)
        {
            return _Type.GetEvent(name);
        }

        [DispId(85)]
        public EventInfo GetEvent(string name, BindingFlags bindingAttr)
        {
            return _Type.GetEvent(name, bindingAttr);
        }

        [DispId(86)]
        public EventInfo[] GetEvents()
        {
            return _Type.GetEvents();
        }

        [DispId(87)]
        public EventInfo[] GetEvents(BindingFlags bindingAttr)
        {
            return _Type.GetEvents(bindingAttr);
        }

        [DispId(88)]
        public FieldInfo GetField(string name)
        {
            return _Type.GetField(name);
        }

        [DispId(89)]
        public FieldInfo GetField(string name, BindingFlags bindingAttr)
        {
            return _Type.GetField(name, bindingAttr);
        }

        [DispId(90)]
        public FieldInfo[] GetFields()
        {
            return _Type.GetFields();
        }

        [DispId(91)]
        public FieldInfo[] GetFields(BindingFlags bindingAttr)
        {
            return _Type.GetFields(bindingAttr);
        }

        [DispId(92)]
        public MemberInfo[] GetMember(string name)
        {
            return _Type.GetMember(name);
        }

        [DispId(93)]
        public MemberInfo[] GetMember(string name, BindingFlags bindingAttr)
        {
            return _Type.GetMember(name, bindingAttr);
        }

        [DispId(94)]
        public MemberInfo[] GetMember(string name, MemberTypes type, BindingFlags bindingAttr)
        {
            return _Type.GetMember(name, type, bindingAttr);
        }

        [DispId(95)]
        public MemberInfo[] GetMembers()
        {
            return _Type.GetMembers();
        }

        [DispId(96)]
        public MemberInfo[] GetMembers(BindingFlags bindingAttr)
        {
            return _Type.GetMembers(bindingAttr);
        }

        [DispId(97)]
        public MethodInfo GetMethod(string name)
        {
            return _Type.GetMethod(name);
        }

        [DispId(98)]
        public MethodInfo GetMethod(string name, BindingFlags bindingAttr)
        {
            return _Type.GetMethod(name, bindingAttr);
        }

        [DispId(99)]
        public MethodInfo GetMethod(string name, TypeArray types)
        {
            return _Type.GetMethod(name, ListConversions.ToTypes(types));
        }

        [DispId(100)]
        public MethodInfo GetMethod(string name, TypeArray types, ParameterModifier[] modifiers)
        {
            return _Type.GetMethod(name, ListConversions.ToTypes(types), modifiers);
        }

        [DispId(101)]
        public MethodInfo GetMethod(string name, BindingFlags bindingAttr, Binder binder, TypeArray types,
                                    ParameterModifier[] modifiers)
        {
            return _Type.GetMethod(name, bindingAttr, binder, ListConversions.ToTypes(types), modifiers);
        }

        [DispId(102)]
        public MethodInfo GetMethod(string name, BindingFlags bindingAttr, Binder binder, CallingConventions callConvention,
                                    TypeArray types, ParameterModifier[] modifiers)
        {
            return _Type.GetMethod(name, bindingAttr, binder, callConvention, ListConversions.ToTypes(types), modifiers);
        }

        [DispId(103)]
        public MethodInfo[] GetMethods()
        {
            return _Type.GetMethods();
        }

        [DispId(104)]
        public MethodInfo[] GetMethods(BindingFlags bindingAttr)
        {
            return _Type.GetMethods(bindingAttr);
        }

        [DispId(105)]
        public Type GetNestedType(string name)
        {
            return _Type.GetNestedType(name);
        }

        [DispId(106)]
        public Type GetNestedType(string name, BindingFlags bindingAttr)
        {
            return _Type.GetNestedType(name, bindingAttr);
        }

        [DispId(107)]
        public TypeArray GetNestedTypes()
        {
            return ListConversions.ToTypeArray(_Type.GetNestedTypes());
        }

        [DispId(108)]
        public TypeArray GetNestedTypes(BindingFlags bindingAttr)
        {
            return ListConversions.ToTypeArray(_Type.GetNestedTypes(bindingAttr));
        }

        [DispId(109)]
        public PropertyInfo GetProperty(string name)
        {
            return _Type.GetProperty(name);
        }

        [DispId(110)]
        public PropertyInfo GetProperty(string name, BindingFlags bindingAttr)
        {
            return _Type.GetProperty(name, bindingAttr);
        }

        [DispId(111)]
        public PropertyInfo GetProperty(string name, Type returnType)
        {
            return _Type.GetProperty(name, (System.Type)returnType);
        }

        [DispId(112)]
        public PropertyInfo GetProperty(string name, TypeArray types)
        {
            return _Type.GetProperty(name, ListConversions.ToTypes(types));
        }

        [DispId(113)]
        public PropertyInfo GetProperty(string name, Type returnType, TypeArray types)
        {
            return _Type.GetProperty(name, returnType, ListConversions.ToTypes(types));
        }

        [DispId(114)]
        public PropertyInfo GetProperty(string name, Type returnType, TypeArray types, ParameterModifier[] modifiers)
        {
            return _Type.GetProperty(name, returnType, ListConversions.ToTypes(types), modifiers);
        }

        [DispId(115)]
        public PropertyInfo GetProperty(string name, BindingFlags bindingAttr, Binder binder, Type returnType,
                                        TypeArray types, ParameterModifier[] modifiers)
        {
            return _Type.GetProperty(name, bindingAttr, binder, returnType, ListConversions.ToTypes(types), modifiers);
        }

        [DispId(116)]
        public PropertyInfo[] GetProperties()
        {
            return _Type.GetProperties();
        }

        [DispId(117)]
        public PropertyInfo[] GetProperties(BindingFlags bindingAttr)
        {
            return _Type.GetProperties(bindingAttr);
        }

        [DispId(118)]
        public MemberInfo[] GetDefaultMembers()
        {
            return _Type.GetDefaultMembers();
        }

        [DispId(119)]
        public object InvokeMember(string name, BindingFlags invokeAttr, Binder binder, object target, ObjectArray args)
        {
            return _Type.InvokeMember(name, invokeAttr, binder, ClrUtils.UnwrapObject(target), ListConversions.ToObjects(args));
        }

        [DispId(120)]
        public ClrObject InvokeMember(string name, BindingFlags invokeAttr, Binder binder, ClrObject target,
                                      ObjectArray args)
        {
            return ClrUtils.AsClrObject(
                _Type.InvokeMember(name, invokeAttr, binder, ClrUtils.UnwrapObject(target), ListConversions.ToObjects(args)));
        }

        [DispId(121)]
        public object InvokeMember(string name, BindingFlags invokeAttr, Binder binder, object target, ObjectArray args,
                                   CultureInfo culture)
        {
            return _Type.InvokeMember(name, invokeAttr, binder, ClrUtils.UnwrapObject(target), ListConversions.ToObjects(args), culture);
        }

        [DispId(122)]
        public ClrObject InvokeMember(string name, BindingFlags invokeAttr, Binder binder, ClrObject target,
                                      ObjectArray args, CultureInfo culture)
        {
            return ClrUtils.AsClrObject(_Type.InvokeMember(name, invokeAttr, binder, ClrUtils.UnwrapObject(target),
                                                           ListConversions.ToObjects(args), culture));
        }

        [DispId(123)]
        public object InvokeMember(string name, BindingFlags invokeAttr, Binder binder, object target, ObjectArray args,
                                   ParameterModifier[] modifiers, CultureInfo culture, string[] namedParameters)
        {
            return _Type.InvokeMember(name, invokeAttr, binder, ClrUtils.UnwrapObject(target), ListConversions.ToObjects(args),
                                      modifiers, culture, namedParameters);
        }

        [DispId(124)]
        public ClrObject InvokeMember(string name, BindingFlags invokeAttr, Binder binder, ClrObject target,
                                      ObjectArray args, ParameterModifier[] modifiers, CultureInfo culture,
                                      string[] namedParameters)
        {
            return ClrUtils.AsClrObject(_Type.InvokeMember(name, invokeAttr, binder, ClrUtils.UnwrapObject(target),
                                                           ListConversions.ToObjects(args), modifiers, culture, namedParameters));
        }

        [DispId(125)]
        public Type GetInterface(string name)
        {
            return _Type.GetInterface(name);
        }

        [DispId(126)]
        public Type GetInterface(string name, bool ignoreCase)
        {
            return _Type.GetInterface(name, ignoreCase);
        }

        [DispId(127)]
        public TypeArray GetInterfaces()
        {
            return ListConversions.ToTypeArray(_Type.GetInterfaces());
        }

        [DispId(128)]
        public InterfaceMapping GetInterfaceMap(Type interfaceType)
        {
            return _Type.GetInterfaceMap(interfaceType);
        }

        [DispId(129)]
        public bool IsInstanceOfType(object o)
        {
            return _Type.IsInstanceOfType(ClrUtils.UnwrapObject(o));
        }

        [DispId(130)]
        public bool IsInstanceOfType(ClrObject o)
        {
            return _Type.IsInstanceOfType(ClrUtils.UnwrapObject(o));
        }

        [DispId(131)]
        public bool IsEquivalentTo(Type other)
        {
            return _Type.IsEquivalentTo(other);
        }

        [DispId(132)]
        public Type GetEnumUnderlyingType()
        {
            return _Type.GetEnumUnderlyingType();
        }

        [DispId(133)]
        public System.Array GetEnumValues()
        {
            return _Type.GetEnumValues();
        }

        [DispId(134)]
        public Type MakeArrayType()
        {
            return _Type.MakeArrayType();
        }

        [DispId(135)]
        public Type MakeArrayType(int rank)
        {
            return _Type.MakeArrayType(rank);
        }

        [DispId(136)]
        public Type MakeByRefType()
        {
            return _Type.MakeByRefType();
        }

        [DispId(137)]
        public Type MakeGenericType(TypeArray typeArguments)
        {
            return _Type.MakeGenericType(ListConversions.ToTypes(typeArguments));
        }

        [DispId(138)]
        public Type MakePointerType()
        {
            return _Type.MakePointerType();
        }

        [DispId(139)]
        public override string ToString()
        {
            return _Type.ToString();
        }

        [DispId(140)]
        public override bool Equals(object o)
        {
            return _Type.Equals(ClrUtils.UnwrapObject(o));
        }

        [DispId(141)]
        public bool Equals(ClrObject o)
        {
            return _Type.Equals(ClrUtils.UnwrapObject(o));
        }

        [DispId(142)]
        public override int GetHashCode()
        {
            return _Type.GetHashCode();
        }

        [DispId(143)]
        public bool Equals(Type o)
        {
            return _Type.Equals((System.Type)o);
        }

        [DispId(144)]
        public bool IsDefined(Type attributeType, bool inherit)
        {
            return _Type.IsDefined(attributeType, inherit);
        }

        [DispId(145)]
        public ObjectArray GetCustomAttributes(bool inherit)
        {
            return ListConversions.ToObjectArray(_Type.GetCustomAttributes(inherit));
        }

        [DispId(146)]
        public ObjectArray GetCustomAttributes(Type attributeType, bool inherit)
        {
            return ListConversions.ToObjectArray(_Type.GetCustomAttributes(attributeType, inherit));
        }

        [DispId(147)]
        public System.Collections.Generic.IList<CustomAttributeData> GetCustomAttributesData()
        {
            return _Type.GetCustomAttributesData();
        }

        [DispId(148)]
        public MemberInfo AsMemberInfo()
        {
            return _Type;
        }

        [DispId(149)]
        public ICustomAttributeProvider AsICustomAttributeProvider()
        {
            return _Type;
        }

        [DispId(150)]
        public IReflect AsIReflect()
        {
            return _Type;
        }

        [DispId(151)]
        public System.Runtime.InteropServices._Type AsIType()
        {
            return _Type;
        }

        [DispId(152)]
        public new Type GetType()
        {
            return _Type == null ? null : new Type(_Type.GetType());
        }

        [DispId(153)]
        public Type GetWrappedType()
        {
            return new Type(base.GetType());
        }

        /// <summary>The platform type this wrapper holds.</summary>
        [DispId(154)]
        public System.Type Unwrap()
        {
            return _Type;
        }

        object IClrObject.Unwrap()
        {
            return _Type;
        }

        [DispId(155)]
        public IntPtr AsPointer()
        {
            return ClrUtils.AsPointer(_Type);
        }

        [DispId(156)]
        public ClrObject AsClrObject()
        {
            return ClrUtils.AsClrObject(_Type);
        }
    }
}
