using System.Collections.Generic;
using System.Globalization;
using System.Linq;
using System.Linq.Expressions;
using System.Reflection;
using VURurOrodozi.DynamicLinq.Common;

namespace VURurOrodozi.DynamicLinq.Parser
{
    // The grammar, from the lowest precedence to the highest; two-operand operators associate to the left.
    public partial class ExpressionParser
    {
        // Expression: LogicalOr [ "?" Expression ":" Expression ]
        private Expression ParseExpression()
        {
            int errorPos = _token.pos;
            Expression expr = ParseLogicalOr();
            if (_token.id == TokenId.Question)
            {
                NextToken();
                Expression expr1 = ParseExpression();
                ValidateToken(TokenId.Colon, ParserMessages.ColonExpected);
                NextToken();
                Expression expr2 = ParseExpression();
                expr = GenerateConditional(expr, expr1, expr2, errorPos);
            }
            return expr;
        }

        private Expression ParseLogicalOr()
        {
            Expression left = ParseLogicalAnd();
            while (_token.id == TokenId.DoubleBar || TokenIdentifierIs("or"))
            {
                Token op = _token;
                NextToken();
                Expression right = ParseLogicalAnd();
                CheckAndPromoteOperands(typeof(ILogicalSignatures), op.text, ref left, ref right, op.pos);
                left = Expression.OrElse(left, right);
            }
            return left;
        }

        private Expression ParseLogicalAnd()
        {
            Expression left = ParseComparison();
            while (_token.id == TokenId.DoubleAmphersand || TokenIdentifierIs("and"))
            {
                Token op = _token;
                NextToken();
                Expression right = ParseComparison();
                CheckAndPromoteOperands(typeof(ILogicalSignatures), op.text, ref left, ref right, op.pos);
                left = Expression.AndAlso(left, right);
            }
            return left;
        }

        private Expression ParseComparison()
        {
            Expression left = ParseAdditive();
            while (true)
            {
                if (_token.id == TokenId.AsType || _token.id == TokenId.IsType)
                {
                    bool isAs = _token.id == TokenId.AsType;
                    if (isAs && IsProjectionAlias())
                        break;
                    NextToken();
                    System.Type type = ParseTypeName();
                    left = isAs ? (Expression)Expression.TypeAs(left, type) : Expression.TypeIs(left, type);
                    continue;
                }
                if (!IsComparisonToken(_token.id))
                    break;
                Token op = _token;
                NextToken();
                Expression right = ParseAdditive();
                left = GenerateComparison(op, left, right);
            }
            return left;
        }

        private static bool IsComparisonToken(TokenId id)
        {
            return id == TokenId.Equal || id == TokenId.DoubleEqual || id == TokenId.ExclamationEqual ||
                   id == TokenId.LessGreater || id == TokenId.GreaterThan || id == TokenId.GreaterThanEqual ||
                   id == TokenId.LessThan || id == TokenId.LessThanEqual;
        }

        private Expression GenerateComparison(Token op, Expression left, Expression right)
        {
            bool isEquality = op.id == TokenId.Equal || op.id == TokenId.DoubleEqual ||
                              op.id == TokenId.ExclamationEqual || op.id == TokenId.LessGreater;
            if (isEquality && !left.Type.IsValueType && !right.Type.IsValueType)
            {
                if (left.Type != right.Type)
                {
                    if (left.Type.IsAssignableFrom(right.Type))
                        right = Expression.Convert(right, left.Type);
                    else if (right.Type.IsAssignableFrom(left.Type))
                        left = Expression.Convert(left, right.Type);
                    else
                        throw IncompatibleOperandsError(op.text, left, right, op.pos);
                }
            }
            else if (IsEnumType(left.Type) || IsEnumType(right.Type))
            {
                if (left.Type != right.Type)
                {
                    Expression e;
                    if ((e = PromoteExpression(right, left.Type, true)) != null)
                        right = e;
                    else if ((e = PromoteExpression(left, right.Type, true)) != null)
                        left = e;
                    else
                        throw IncompatibleOperandsError(op.text, left, right, op.pos);
                }
                // The expression library defines no ordering of enumerations: compare the underlying values.
                if (!isEquality && IsEnumType(left.Type) && IsEnumType(right.Type))
                {
                    left = ConvertEnumToUnderlying(left);
                    right = ConvertEnumToUnderlying(right);
                }
            }
            else
            {
                CheckAndPromoteOperands(isEquality ? typeof(IEqualitySignatures) : typeof(IRelationalSignatures),
                                        op.text, ref left, ref right, op.pos);
            }
            switch (op.id)
            {
                case TokenId.Equal:
                case TokenId.DoubleEqual:
                    return Expression.Equal(left, right);
                case TokenId.ExclamationEqual:
                case TokenId.LessGreater:
                    return Expression.NotEqual(left, right);
                case TokenId.GreaterThan:
                    return left.Type == typeof(string)
                        ? Expression.GreaterThan(GenerateStringCompare(left, right), Expression.Constant(0))
                        : Expression.GreaterThan(left, right);
                case TokenId.GreaterThanEqual:
                    return left.Type == typeof(string)
                        ? Expression.GreaterThanOrEqual(GenerateStringCompare(left, right), Expression.Constant(0))
                        : Expression.GreaterThanOrEqual(left, right);
                case TokenId.LessThan:
                    return left.Type == typeof(string)
                        ? Expression.LessThan(GenerateStringCompare(left, right), Expression.Constant(0))
                        : Expression.LessThan(left, right);
                default:
                    return left.Type == typeof(string)
                        ? Expression.LessThanOrEqual(GenerateStringCompare(left, right), Expression.Constant(0))
                        : Expression.LessThanOrEqual(left, right);
            }
        }

        private static Expression ConvertEnumToUnderlying(Expression e)
        {
            System.Type type = GetNonNullableType(e.Type);
            System.Type underlying = System.Enum.GetUnderlyingType(type);
            if (IsNullableType(e.Type))
                underlying = typeof(System.Nullable<>).MakeGenericType(underlying);
            return Expression.Convert(e, underlying);
        }

        private static Expression GenerateStringCompare(Expression left, Expression right)
        {
            MethodInfo compare = typeof(string).GetMethod("Compare", new[] { typeof(string), typeof(string) });
            return Expression.Call(null, compare, left, right);
        }

        private Expression ParseAdditive()
        {
            Expression left = ParseMultiplicative();
            while (_token.id == TokenId.Plus || _token.id == TokenId.Minus || _token.id == TokenId.Amphersand)
            {
                Token op = _token;
                NextToken();
                Expression right = ParseMultiplicative();
                switch (op.id)
                {
                    case TokenId.Plus:
                        if (left.Type == typeof(string) || right.Type == typeof(string))
                            goto case TokenId.Amphersand;
                        CheckAndPromoteOperands(typeof(IAddSignatures), op.text, ref left, ref right, op.pos);
                        left = Expression.Add(left, right);
                        break;
                    case TokenId.Minus:
                        CheckAndPromoteOperands(typeof(ISubtractSignatures), op.text, ref left, ref right, op.pos);
                        left = Expression.Subtract(left, right);
                        break;
                    case TokenId.Amphersand:
                        left = GenerateStringConcat(left, right);
                        break;
                }
            }
            return left;
        }

        // Both operands go to the two-object concatenation as objects, so a number joins a string.
        private static Expression GenerateStringConcat(Expression left, Expression right)
        {
            MethodInfo concat = typeof(string).GetMethod("Concat", new[] { typeof(object), typeof(object) });
            return Expression.Call(null, concat, AsObject(left), AsObject(right));
        }

        private static Expression AsObject(Expression e)
        {
            return e.Type.IsValueType ? Expression.Convert(e, typeof(object)) : e;
        }

        private Expression ParseMultiplicative()
        {
            Expression left = ParseUnary();
            while (_token.id == TokenId.Asterisk || _token.id == TokenId.Slash || _token.id == TokenId.Percent ||
                   TokenIdentifierIs("mod"))
            {
                Token op = _token;
                NextToken();
                Expression right = ParseUnary();
                CheckAndPromoteOperands(typeof(IArithmeticSignatures), op.text, ref left, ref right, op.pos);
                switch (op.id)
                {
                    case TokenId.Asterisk:
                        left = Expression.Multiply(left, right);
                        break;
                    case TokenId.Slash:
                        left = Expression.Divide(left, right);
                        break;
                    default:
                        left = Expression.Modulo(left, right);
                        break;
                }
            }
            return left;
        }

        private Expression ParseUnary()
        {
            if (_token.id == TokenId.Minus || _token.id == TokenId.Exclamation || TokenIdentifierIs("not"))
            {
                Token op = _token;
                NextToken();
                if (op.id == TokenId.Minus && (_token.id == TokenId.IntegerLiteral || _token.id == TokenId.RealLiteral))
                {
                    _token.text = "-" + _token.text;
                    _token.pos = op.pos;
                    return ParsePrimary();
                }
                Expression expr = ParseUnary();
                if (op.id == TokenId.Minus)
                {
                    CheckAndPromoteOperand(typeof(INegationSignatures), op.text, ref expr, op.pos);
                    expr = Expression.Negate(expr);
                }
                else
                {
                    CheckAndPromoteOperand(typeof(INotSignatures), op.text, ref expr, op.pos);
                    expr = Expression.Not(expr);
                }
                return expr;
            }
            return ParsePrimary();
        }

        private Expression ParsePrimary()
        {
            Expression expr = ParsePrimaryStart();
            while (true)
            {
                if (_token.id == TokenId.Dot)
                {
                    NextToken();
                    expr = ParseMemberAccess(null, expr);
                }
                else if (_token.id == TokenId.OpenBracket)
                {
                    expr = ParseElementAccess(expr);
                }
                else
                {
                    break;
                }
            }
            return expr;
        }

        private Expression ParsePrimaryStart()
        {
            switch (_token.id)
            {
                case TokenId.Identifier:
                    return ParseIdentifier();
                case TokenId.StringLiteral:
                    return ParseStringLiteral();
                case TokenId.IntegerLiteral:
                    return ParseIntegerLiteral();
                case TokenId.RealLiteral:
                    return ParseRealLiteral();
                case TokenId.OpenParen:
                    return ParseParenExpression();
                default:
                    throw ParseError(ParserMessages.ExpressionExpected);
            }
        }

        private Expression ParseParenExpression()
        {
            ValidateToken(TokenId.OpenParen, ParserMessages.OpenParenExpected);
            NextToken();
            Expression e = ParseExpression();
            ValidateToken(TokenId.CloseParen, ParserMessages.CloseParenOrOperatorExpected);
            NextToken();
            return e;
        }

        private Expression ParseIdentifier()
        {
            ValidateToken(TokenId.Identifier, ParserMessages.IdentifierExpected);
            string parentDepth = ParentItDepth(_token.text);
            if (parentDepth != null)
                return ParseParentIt(parentDepth);
            object value;
            if (_keywords.TryGetValue(_token.text, out value))
            {
                var type = value as System.Type;
                if (type != null)
                    return ParseTypeAccess(type);
                if (ReferenceEquals(value, KeywordIt))
                    return ParseIt();
                if (ReferenceEquals(value, KeywordIif))
                    return ParseIif();
                if (ReferenceEquals(value, KeywordNew))
                    return ParseNew();
                NextToken();
                return (Expression)value;
            }
            if (_symbols.TryGetValue(_token.text, out value) ||
                (_externals != null && _externals.TryGetValue(_token.text, out value)))
            {
                var expr = value as Expression;
                if (expr == null)
                {
                    expr = value == null ? s_nullLiteral : Expression.Constant(value, value.GetType());
                }
                else
                {
                    var lambda = expr as LambdaExpression;
                    if (lambda != null)
                        return ParseLambdaInvocation(lambda);
                }
                NextToken();
                return expr;
            }
            if (CurrentIt != null)
                return ParseMemberAccess(null, CurrentIt);
            throw ParseError(ParserMessages.UnknownIdentifier, _token.text);
        }

        private Expression ParseParentIt(string digits)
        {
            int depth;
            if (!int.TryParse(digits, NumberStyles.None, CultureInfo.InvariantCulture, out depth) ||
                depth >= _itStack.Count)
                throw ParseError(ParserMessages.NoItInScope);
            NextToken();
            return _itStack[_itStack.Count - 1 - depth];
        }

        private Expression ParseIt()
        {
            if (CurrentIt == null)
                throw ParseError(ParserMessages.NoItInScope);
            NextToken();
            return CurrentIt;
        }

        private Expression ParseIif()
        {
            int errorPos = _token.pos;
            NextToken();
            Expression[] args = ParseArgumentList();
            if (args.Length != 3)
                throw ParseError(errorPos, ParserMessages.IifRequiresThreeArgs);
            return GenerateConditional(args[0], args[1], args[2], errorPos);
        }

        private Expression GenerateConditional(Expression test, Expression expr1, Expression expr2, int errorPos)
        {
            if (test.Type != typeof(bool))
                throw ParseError(errorPos, ParserMessages.FirstExprMustBeBool);
            if (expr1.Type != expr2.Type)
            {
                Expression expr1As2 = expr2 != s_nullLiteral ? PromoteExpression(expr1, expr2.Type, true) : null;
                Expression expr2As1 = expr1 != s_nullLiteral ? PromoteExpression(expr2, expr1.Type, true) : null;
                if (expr1As2 != null && expr2As1 == null)
                {
                    expr1 = expr1As2;
                }
                else if (expr2As1 != null && expr1As2 == null)
                {
                    expr2 = expr2As1;
                }
                else
                {
                    string type1 = expr1 != s_nullLiteral ? GetTypeName(expr1.Type) : "null";
                    string type2 = expr2 != s_nullLiteral ? GetTypeName(expr2.Type) : "null";
                    if (expr1As2 != null && expr2As1 != null)
                        throw ParseError(errorPos, ParserMessages.BothTypesConvertToOther, type1, type2);
                    throw ParseError(errorPos, ParserMessages.NeitherTypeConvertsToOther, type1, type2);
                }
            }
            return Expression.Condition(test, expr1, expr2);
        }

        // "new" "(" item { "," item } ")", each item an expression with an optional "alias" name.
        // Inside the list "as" also names an item ("Age * 2 as Twice") when the word after it is no type
        // and ends the item; otherwise "as" stays the type-as operator.
        private Expression ParseNew()
        {
            _projectionDepth++;
            try
            {
                return ParseNewItems();
            }
            finally
            {
                _projectionDepth--;
            }
        }

        private bool IsProjectionAlias()
        {
            if (_projectionDepth == 0)
                return false;
            int savedPos = _textPos;
            Token savedToken = _token;
            try
            {
                NextToken();
                if (_token.id != TokenId.Identifier)
                    return false;
                string name = _token.text;
                NextToken();
                if (_token.id != TokenId.Comma && _token.id != TokenId.CloseParen)
                    return false;
                object keyword;
                if (_keywords.TryGetValue(name, out keyword) && keyword is System.Type)
                    return false;
                foreach (Assembly assembly in System.AppDomain.CurrentDomain.GetAssemblies())
                {
                    if (assembly.GetType(name, false, false) != null)
                        return false;
                }
                return true;
            }
            catch (ParseError)
            {
                return false;
            }
            finally
            {
                SetTextPos(savedPos);
                _token = savedToken;
            }
        }

        private Expression ParseNewItems()
        {
            NextToken();
            ValidateToken(TokenId.OpenParen, ParserMessages.OpenParenExpected);
            NextToken();
            var properties = new List<ClrDynamicProperty>();
            var expressions = new List<Expression>();
            while (true)
            {
                int exprPos = _token.pos;
                Expression expr = ParseExpression();
                string propName;
                if (TokenIdentifierIs("alias") || _token.id == TokenId.AsType)
                {
                    NextToken();
                    propName = GetIdentifier();
                    NextToken();
                }
                else
                {
                    var me = expr as MemberExpression;
                    if (me == null)
                        throw ParseError(exprPos, ParserMessages.MissingAsClause);
                    propName = me.Member.Name;
                }
                expressions.Add(expr);
                properties.Add(new ClrDynamicProperty(propName, expr.Type));
                if (_token.id != TokenId.Comma)
                    break;
                NextToken();
            }
            ValidateToken(TokenId.CloseParen, ParserMessages.CloseParenOrCommaExpected);
            NextToken();
            System.Type type = ClassFactory.Instance.GetDynamicClass(properties);
            var bindings = new MemberBinding[properties.Count];
            for (int i = 0; i < bindings.Length; i++)
                bindings[i] = Expression.Bind(type.GetProperty(properties[i].Name), expressions[i]);
            return Expression.MemberInit(Expression.New(type), bindings);
        }

        private Expression ParseLambdaInvocation(LambdaExpression lambda)
        {
            int errorPos = _token.pos;
            NextToken();
            Expression[] args = ParseArgumentList();
            MethodBase method;
            if (FindMethod(lambda.Type, "Invoke", false, args, out method) != 1)
                throw ParseError(errorPos, ParserMessages.ArgsIncompatibleWithLambda);
            return Expression.Invoke(lambda, args);
        }

        // After a type keyword: an optional "?" for the nullable form, then a construction or conversion
        // in parentheses, or a static member after ".".
        private Expression ParseTypeAccess(System.Type type)
        {
            int errorPos = _token.pos;
            NextToken();
            if (_token.id == TokenId.Question)
            {
                if (!type.IsValueType || IsNullableType(type))
                    throw ParseError(errorPos, ParserMessages.TypeHasNoNullableForm, GetTypeName(type));
                type = typeof(System.Nullable<>).MakeGenericType(type);
                NextToken();
            }
            if (_token.id == TokenId.OpenParen)
            {
                Expression[] args = ParseArgumentList();
                MethodBase method;
                switch (FindBestMethod(type.GetConstructors(), args, out method))
                {
                    case 0:
                        if (args.Length == 1)
                            return GenerateConversion(args[0], type, errorPos);
                        throw ParseError(errorPos, ParserMessages.NoMatchingConstructor, GetTypeName(type));
                    case 1:
                        return Expression.New((ConstructorInfo)method, args);
                    default:
                        throw ParseError(errorPos, ParserMessages.AmbiguousConstructorInvocation, GetTypeName(type));
                }
            }
            ValidateToken(TokenId.Dot, ParserMessages.DotOrOpenParenExpected);
            NextToken();
            return ParseMemberAccess(type, null);
        }

        private static Expression GenerateConversion(Expression expr, System.Type type, int errorPos)
        {
            System.Type exprType = expr.Type;
            if (exprType == type)
                return expr;
            if (exprType.IsValueType && type.IsValueType)
            {
                if ((IsNullableType(exprType) || IsNullableType(type)) &&
                    GetNonNullableType(exprType) == GetNonNullableType(type))
                    return Expression.Convert(expr, type);
                if ((IsNumericType(exprType) || IsEnumType(exprType)) && IsNumericType(type) || IsEnumType(type))
                    return Expression.ConvertChecked(expr, type);
            }
            if (exprType.IsAssignableFrom(type) || type.IsAssignableFrom(exprType) || exprType.IsInterface ||
                type.IsInterface)
                return Expression.Convert(expr, type);
            throw ParseError(errorPos, ParserMessages.CannotConvertValue, GetTypeName(exprType), GetTypeName(type));
        }

        // TypeName after "as" or "is": identifiers joined with ".", an allowed type by simple name, else
        // the first loaded assembly that has a type of that exact full name.
        private System.Type ParseTypeName()
        {
            ValidateToken(TokenId.Identifier, ParserMessages.ExpectedIdentifier);
            var name = new System.Text.StringBuilder(_token.text);
            NextToken();
            while (_token.id == TokenId.Dot)
            {
                NextToken();
                ValidateToken(TokenId.Identifier, ParserMessages.ExpectedIdentifier);
                name.Append('.').Append(_token.text);
                NextToken();
            }
            string typeName = name.ToString();
            object value;
            if (_keywords.TryGetValue(typeName, out value) && value is System.Type)
                return (System.Type)value;
            Assembly[] assemblies = System.AppDomain.CurrentDomain.GetAssemblies();
            foreach (Assembly assembly in assemblies)
            {
                System.Type type = assembly.GetType(typeName, false, false);
                if (type != null)
                    return type;
            }
            var list = new System.Text.StringBuilder();
            foreach (Assembly assembly in assemblies)
                list.Append("\n  - ").Append(assembly.FullName);
            throw new System.TypeLoadException(string.Format(CultureInfo.CurrentCulture, ParserMessages.TypeNotFound,
                                                             typeName, list));
        }

        private Expression[] ParseArgumentList()
        {
            ValidateToken(TokenId.OpenParen, ParserMessages.OpenParenExpected);
            NextToken();
            Expression[] args = _token.id != TokenId.CloseParen ? ParseArguments() : new Expression[0];
            ValidateToken(TokenId.CloseParen, ParserMessages.CloseParenOrCommaExpected);
            NextToken();
            return args;
        }

        private Expression[] ParseArguments()
        {
            var argList = new List<Expression>();
            while (true)
            {
                argList.Add(ParseExpression());
                if (_token.id != TokenId.Comma)
                    break;
                NextToken();
            }
            return argList.ToArray();
        }

        private System.Exception IncompatibleOperandsError(string opName, Expression left, Expression right, int pos)
        {
            return ParseError(pos, ParserMessages.IncompatibleOperands, opName, GetTypeName(left.Type),
                              GetTypeName(right.Type));
        }

        private void CheckAndPromoteOperand(System.Type signatures, string opName, ref Expression expr, int errorPos)
        {
            Expression[] args = { expr };
            MethodBase method;
            if (FindMethod(signatures, "F", false, args, out method) != 1)
                throw ParseError(errorPos, ParserMessages.IncompatibleOperand, opName, GetTypeName(args[0].Type));
            expr = args[0];
        }

        private void CheckAndPromoteOperands(System.Type signatures, string opName, ref Expression left,
                                             ref Expression right, int errorPos)
        {
            Expression[] args = { left, right };
            MethodBase method;
            if (FindMethod(signatures, "F", false, args, out method) != 1)
                throw IncompatibleOperandsError(opName, left, right, errorPos);
            left = args[0];
            right = args[1];
        }
    }
}
